// Every name that the administrator can list in the options-off file.
#include "app/commands/command_table.h"
#include "app/output/download_form.h"
#include "app/output/korform_config_dlg.h"
#include "app/shell/main_menu.h"
#include "platform/text.h"
#include "tests/app/client_fixture/client.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

namespace korva::test {
namespace {

// A name, and the object name of its control.
using Options = QList<std::pair<QString, QString>>;
using Check = std::function<void(QWidget&)>;

// Checks that a listed name switches off its own control and no other in the table. The pairs run
// through every combination: with eight options, eight files are written and 64 controls checked.
// A name that disables a neighbour fails just as one that disables nothing.
class OptionsOffNames : public testing::Test {
protected:
    // Lists one name at a time. `open` makes the controls afresh and hands their window to the check.
    static void ExpectEachDisablesItsControlForGood(const char* section, const Options& options,
                                                    const std::function<void(const Check&)>& open)
    {
        // The file is written before the controls are made, so each window starts with its own
        // list. PutFile comes first in every pass because `open` runs the check before it returns.
        for (const auto& listed : options) {
            PutFile(Paths().optionsOff, Format("[%s]\n0=%s", section, listed.first).toUtf8());
            open([&](QWidget& window) {
                for (const auto& [name, objectName] : options) {
                    QWidget& control = Child(window, objectName);
                    // Enabling comes before the test on purpose. A control that is merely grey at
                    // the start would come on here, while a listed one must stay off whatever
                    // later asks for it. It also brings on controls that are disabled for another
                    // reason, which would otherwise look like listed ones.
                    control.setEnabled(true);
                    EXPECT_EQ(control.isEnabled(), name != listed.first)
                        << qPrintable(listed.first + ": " + objectName);
                }
            });
        }
    }

    void ExpectDialog(const QString& name, const Check& check)
    {
        // The check is copied because it runs later, when the dialog opens. Rejecting the dialog
        // ends it without OK, so the next pass does not start from accepted changes.
        user_.ExpectDialog(name, [check](QDialog& dialog) {
            check(dialog);
            dialog.reject();
        });
    }

    Client client_;
    User user_;
};

} // namespace

TEST_F(OptionsOffNames, OfDisplayPreferences)
{
    const Options options{
        {"FSD_NORMCLR_CB", "normalText"},
        {"FSD_BOLDCLR_CB", "boldText"},
        {"FSD_BKGNDCLR_CB", "background"},
        {"FSD_SETUP_SCREEN_FONT", "screenFontChange"},
        {"FSD_SETUP_PRINT_FONT", "printFontChange"},
        {"FSD_STSBAR_RB", "statusBar"},
        {"FSD_INFOBAR_RB", "infoBar"},
        {"FSD_SRCHCON_RB", "searchConnectors"},
    };
    // The dialog must be expected before the command runs, since the controls are checked while
    // the dialog is open.
    ExpectEachDisablesItsControlForGood("FSD", options, [this](const Check& check) {
        ExpectDialog("displayPreferences", check);
        client_.Do(Command::DisplayPreferences);
    });
}

TEST_F(OptionsOffNames, OfGeneralPreferences)
{
    const Options options{
        {"UPS_DOWNLOADS", "downloadPath"},
        {"UPS_RECORDING", "recordingPath"},
        {"UPS_DIARY", "diaryPath"},
        {"UPS_NOTEPAD", "notepadPath"},
        {"UPS_IMAGES", "imagesPath"},
        {"UPS_VALIDATIONOPTIONS", "validationFile"},
        {"UPS_KEYBOARD", "keyboard"},
        {"UPS_PRINTER", "screenPrinter"},
        {"UPS_LOGONID", "logonId"},
        {"UPS_BTN_IDS_FOR_POPUP", "customizeIds"},
        {"UPS_USEKORFORM", "useKorform"},
        {"UPS_DNLDPRINTER", "toPrinter"},
        {"UPS_DNLDFILE", "toFile"},
        {"UPS_USE_AUTO_ID", "useDefaultId"},
        {"UPS_USE_ID_POPUP", "useIdList"},
        {"UPS_AUTOMATICSIGNON", "automaticSignOn"},
        {"UPS_SIGNOFFANDCLOSE", "exitOnSignOff"},
        {"UPS_HANGUPAFTERDOWNLOAD", "hangUp"},
        {"UPS_FASTPRINTDOCUMENT", "fastPrint"},
        {"UPS_INITIALLY_MAXIMIZED", "maximize"},
        {"UPS_CLIENTVALIDATION", "validation"},
    };
    ExpectEachDisablesItsControlForGood("UPS", options, [this](const Check& check) {
        ExpectDialog("generalPreferences", check);
        client_.Do(Command::GeneralPreferences);
    });
}

TEST_F(OptionsOffNames, OfPrintAndDownload)
{
    const Options options{
        {"DNLD_FILEPATH_EDIT", "file"},
        {"IDE_KORFORM_OUTPUT", "korformOutput"},
        {"DNLD_KORFORM_CHK", "useKorform"},
        {"DNLD_LOCALPRNT_CHK", "toPrinter"},
        {"DNLD_FILE_CHK", "toFile"},
        {"DNLD_KORFORM_BTN", "korformSettings"},
        {"DNLD_SETUP_PRINTER", "selectPrinter"},
        {"DNLD_BROWSE_BTN", "fileBrowse"},
        {"IDB_OUTPUT_BROWSE", "korformOutputBrowse"},
    };
    // The form is tested by itself, without a dialog around it. It lives for one check, so the
    // next name meets a new form.
    ExpectEachDisablesItsControlForGood("DNLDPRT", options, [](const Check& check) {
        DownloadForm form;
        check(form);
    });
}

TEST_F(OptionsOffNames, OfKorformSettings)
{
    const Options options{
        {"IDC_KORFORM_FIXED_LEN", "lineLength"}, {"IDC_KORFORM_PAGE_NUM", "stripPageNumbers"},
        {"IDC_KORFORM_LEVEL", "stripLevels"},    {"IDC_KORFORM_LEADERS", "stripLeaders"},
        {"IDC_KORFORM_ATTACH", "attachId"},      {"IDC_KORFORM_AUTO", "autoWrap"},
        {"IDC_KORFORM_KV_FORMAT", "maintain"},   {"IDC_KORFORM_FIXED", "fixed"},
    };
    // The button is made once, before any name is listed, and clicked again for each. The list
    // therefore has to act on the dialog that a click opens, not on what was known when the button
    // was made.
    const std::unique_ptr<QPushButton> settings(MakeKorformSettingsButton());
    ExpectEachDisablesItsControlForGood("KorformOpt", options, [&](const Check& check) {
        ExpectDialog("korformConfig", check);
        settings->click();
    });
}

TEST_F(OptionsOffNames, OfTheMenu)
{
    // Menu entries are paired with commands instead of object names; FindCommand supplies the name
    // by which the action is found.
    constexpr std::pair<const char*, Command> kOptions[] = {
        {"IDF_OPEN_NOTEPAD_FILE", Command::OpenTextFile},
        {"IDF_OFFLINE_KORFORM", Command::Korform},
        {"IDF_SETUP_COMMUNICATIONS", Command::Communications},
        {"IDF_SETUP_USER_PREFERENCES", Command::GeneralPreferences},
        {"IDF_SETUP_DISPLAY", Command::DisplayPreferences},
        {"IDF_CUSTOMIZE_TOOLBAR", Command::CustomizeToolbar},
        {"IDF_SETUP_KEYBOARD_MACROS", Command::KeyboardMacros},
        {"IDF_SETUP_PRINTER", Command::SelectPrinter},
        {"IDF_SETUP_PAGE", Command::PageSetup},
        {"IDF_IMAGE_PREFERENCES", Command::ImagePreferences},
    };
    for (const auto& [listed, switchedOff] : kOptions) {
        PutFile(Paths().optionsOff, QByteArray("[Menu]\n0=") + listed);
        // A new bar and menu for each listed name keep the previous name's effect out of this
        // pass.
        QMenuBar bar;
        MainMenu menu(bar, client_.Frame().States());
        for (const auto& [name, command] : kOptions) {
            // As with the dialogs, the command is switched on first, so an action that is still
            // disabled can be put down to the list.
            menu.Enable(command, true);
            const bool allowed = command != switchedOff;
            EXPECT_EQ(Child<QAction>(bar, FindCommand(command)->name).isEnabled(), allowed)
                << listed << ": " << name;
            // The menu's own answer must agree with the state of the action: for the listed
            // command both are false, for the other nine both are true.
            EXPECT_EQ(menu.Allows(command), allowed) << listed << ": " << name;
        }
    }
}

} // namespace korva::test
