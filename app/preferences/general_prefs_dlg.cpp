#include "app/preferences/general_prefs_dlg.h"

#include "app/commands/key_map.h"
#include "app/preferences/labelled_row.h"
#include "app/support/logon_id.h"
#include "app/support/messages.h"
#include "app/support/path_prompts.h"
#include "app/support/settings.h"
#include "include/logonsel.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/task.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <span>

namespace korva {
namespace {

constexpr int kLeastIdLimit = 7;
constexpr int kMaxKeyboardName = 24;
constexpr char kMasking[] = "Character Masking";
constexpr char kDownloadInfo[] = "Download Info";

// A control that stands for one key.
struct Field {
    const char* name;
    const char* text;
    const char* key;
    const char* option;
};

constexpr Field kSessionSwitches[] = {
    {"automaticSignOn", "&Automatic Sign On", "Automatic Signon", "UPS_AUTOMATICSIGNON"},
    {"exitOnSignOff", "&Exit Program on Sign Off", "Signoff Close", "UPS_SIGNOFFANDCLOSE"},
    {"hangUp", "Han&g Up After Download", "Hangup After", "UPS_HANGUPAFTERDOWNLOAD"},
    {"fastPrint", "Fas&t Print Document", "Fast Print", "UPS_FASTPRINTDOCUMENT"},
    {"maximize", "&Maximize at Startup", "Initially Maximized", "UPS_INITIALLY_MAXIMIZED"},
};
constexpr Field kValidation{"validation", "Client &Validation", "Validation", "UPS_CLIENTVALIDATION"};
constexpr Field kValidationFile{"validationFile", "Program Name:", "Validation File",
                                "UPS_VALIDATIONOPTIONS"};

constexpr Field kToPrinter{"toPrinter", "&Printer", "SendToPrinter", "UPS_DNLDPRINTER"};
constexpr Field kToFile{"toFile", "&File", "DnldToFile", "UPS_DNLDFILE"};
constexpr Field kUseKorform{"useKorform", "Use KORF&ORM", "Korform", "UPS_USEKORFORM"};

constexpr Field kDownloadPath{"downloadPath", "&Document Downloads:", "Download Path", "UPS_DOWNLOADS"};
constexpr Field kImagesPath{"imagesPath", "&Image Downloads:", "Images Path", "UPS_IMAGES"};
constexpr Field kDirectories[] = {
    kDownloadPath,
    {"recordingPath", "Session &Recording:", "Recording Path", "UPS_RECORDING"},
    {"diaryPath", "Session Diar&y:", "Diary Path", "UPS_DIARY"},
    {"notepadPath", "&Notepad:", "Notepad Path", "UPS_NOTEPAD"},
    kImagesPath,
};

QCheckBox* MakeSwitch(const Field& field, const Profile& ini, const char* section, const OptionsOff& off)
{
    auto* box = Named<QCheckBox>(field.name, field.text);
    box->setChecked(ini.Flag(section, field.key));
    off.Apply({{field.option, {box}}});
    return box;
}

void AddPathRow(QGridLayout& grid, const Field& field, QLineEdit* edit, const OptionsOff& off)
{
    edit->setMaxLength(kMaxPathLength);
    edit->setText(UserIni().String(kUserSettings, field.key));
    off.Apply({{field.option, {AddLabelledRow(grid, field.text, edit), edit}}});
}

void EnableWhileChecked(const QAbstractButton* button, QWidget* control)
{
    control->setEnabled(button->isChecked());
    QObject::connect(button, &QAbstractButton::toggled, control, &QWidget::setEnabled);
}

Profile::Entries SwitchStates(const QWidget& dialog, std::span<const Field> fields)
{
    Profile::Entries entries;
    for (const Field& field : fields)
        entries.emplace_back(field.key,
                             QString::number(dialog.findChild<QCheckBox*>(field.name)->isChecked()));
    return entries;
}

// As it is to be stored; nothing when the directory neither exists nor gets created.
std::optional<QString> CheckedDirectory(const QString& text, QWidget* owner)
{
    QString typed = TrimBlanks(text);
    if (typed.isEmpty())
        return std::nullopt;
    if (!typed.endsWith('%'))
        typed = WithBackslash(typed);
    QString expanded = typed;
    if (!CheckEnvironmentPath(expanded, owner) || !CheckDirectoryExists(expanded, owner))
        return std::nullopt;
    return typed;
}

} // namespace

CGeneralPrefsDlg::CGeneralPrefsDlg(CKeyMap& keyMap, QWidget* owner)
    : Dialog("generalPreferences", "General Preferences Setup", owner),
      keyMap_(keyMap),
      off_("UPS"),
      storedId_(ReadLogonId()),
      useIdList_(Named<QRadioButton>("useIdList", "Select From &List at Sign On")),
      logonId_(Named<QLineEdit>("logonId")),
      keyboard_(Named<QComboBox>("keyboard")),
      screenPrinter_(Named<QComboBox>("screenPrinter")),
      validationFile_(Named<QLineEdit>(kValidationFile.name))
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLogon(), 0, 0, 1, 2);
    grid->addWidget(MakeSession(), 1, 0, 2, 1);
    grid->addWidget(MakeDevices(), 1, 1);
    grid->addWidget(MakeDestination(), 2, 1);
    grid->addWidget(MakeDirectories(), 3, 0, 1, 2);
    grid->addWidget(MakeValidation(), 4, 0, 1, 2);
    grid->addWidget(MakeButtons(HelpContext::GeneralPreferences), 5, 0, 1, 2);
}

void CGeneralPrefsDlg::accept()
{
    if (!SaveSwitches() || !SaveChoices())
        return;
    Profile::Entries paths;
    const bool programFound = CollectValidationFile(paths);
    const bool directoriesFound = CollectDirectories(paths);
    if (!Write(UserIni(), kUserSettings, paths) || !SaveDownloadPath(paths))
        return;
    if (!programFound || !directoriesFound)
        return ShowMessage(Text::InvalidDirectories, this);

    QString images = UserIni().String(kUserSettings, kImagesPath.key);
    if (ExpandEnvironmentPath(images) == Expansion::Done)
        Paths().imagesDirectory = WithBackslash(images);
    Dialog::accept();
}

QWidget* CGeneralPrefsDlg::MakeLogon()
{
    auto* useDefaultId = Named<QRadioButton>("useDefaultId", "&Use Default KORVA-VELMO ID:");
    auto* customize = Named<QPushButton>("customizeIds", "&Customize ID List...");
    customize->setAutoDefault(false);
    connect(customize, &QPushButton::clicked, this, [this] { SHOWIDSETUPDLG(this); });
    FillLogonId();

    auto* group = new QGroupBox("Sign On");
    auto* grid = new QGridLayout(group);
    grid->addWidget(useDefaultId, 0, 0);
    grid->addWidget(logonId_, 0, 1);
    grid->addWidget(useIdList_, 1, 0);
    grid->addWidget(customize, 1, 1, Qt::AlignLeft);

    (UserIni().Flag(kUserSettings, "Logon Popup") ? useIdList_ : useDefaultId)->setChecked(true);
    EnableWhileChecked(useDefaultId, logonId_);
    EnableWhileChecked(useIdList_, customize);
    off_.Apply({{"UPS_USE_AUTO_ID", {useDefaultId}},
                {"UPS_USE_ID_POPUP", {useIdList_}},
                {"UPS_LOGONID", {logonId_}},
                {"UPS_BTN_IDS_FOR_POPUP", {customize}}});
    return group;
}

QWidget* CGeneralPrefsDlg::MakeSession()
{
    auto* group = new QGroupBox("Session");
    auto* layout = new QVBoxLayout(group);
    for (const Field& field : kSessionSwitches)
        layout->addWidget(MakeSwitch(field, UserIni(), kUserSettings, off_));
    return group;
}

QWidget* CGeneralPrefsDlg::MakeDevices()
{
    const Profile ini = UserIni();
    for (;;) {
        const QString name =
            ini.String("Keyboard Types", Format("KeyName%d", keyboard_->count()), {}, kMaxKeyboardName);
        if (name.isEmpty())
            break;
        keyboard_->addItem(name);
    }
    if (const int chosen = ini.Int(kUserSettings, "DefKeyboard"); chosen > 0 && chosen < keyboard_->count())
        keyboard_->setCurrentIndex(chosen);

    screenPrinter_->addItems({"Local Printer", "KORVA-VELMO Printer"});
    const int printer =
        screenPrinter_->findText(ini.String(kUserSettings, "DefPrinter"), Qt::MatchStartsWith);
    screenPrinter_->setCurrentIndex(std::max(printer, 0));

    auto* group = new QGroupBox("Devices");
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    off_.Apply({{"UPS_KEYBOARD", {AddLabelledRow(*grid, "&Keyboard:", keyboard_), keyboard_}},
                {"UPS_PRINTER", {AddLabelledRow(*grid, "&Screen Print:", screenPrinter_), screenPrinter_}}});
    return group;
}

QWidget* CGeneralPrefsDlg::MakeDirectories()
{
    auto* group = new QGroupBox("Default Directories");
    auto* grid = new QGridLayout(group);
    for (const Field& field : kDirectories)
        AddPathRow(*grid, field, Named<QLineEdit>(field.name), off_);
    return group;
}

QWidget* CGeneralPrefsDlg::MakeDestination()
{
    auto* group = new QGroupBox("Download/Printer Destination");
    auto* row = new QHBoxLayout(group);
    const auto add = [&](const Field& field) {
        QCheckBox* box = MakeSwitch(field, DownloadIni(), kDownloadInfo, off_);
        row->addWidget(box);
        return box;
    };
    add(kToPrinter);
    const QCheckBox* toFile = add(kToFile);
    QCheckBox* useKorform = add(kUseKorform);

    const auto followFile = [useKorform](bool on) {
        useKorform->setEnabled(on);
        useKorform->setChecked(on && useKorform->isChecked());
    };
    followFile(toFile->isChecked());
    connect(toFile, &QCheckBox::toggled, this, followFile);
    return group;
}

QWidget* CGeneralPrefsDlg::MakeValidation()
{
    auto* group = new QGroupBox;
    auto* grid = new QGridLayout(group);
    QCheckBox* validation = MakeSwitch(kValidation, UserIni(), kUserSettings, off_);
    grid->addWidget(validation, 0, 0, 1, 2);
    AddPathRow(*grid, kValidationFile, validationFile_, off_);
    EnableWhileChecked(validation, validationFile_);
    return group;
}

void CGeneralPrefsDlg::FillLogonId()
{
    const QChar substitute = QLatin1Char(Settings().masking.SubstChar);
    const QChar mask =
        AdminIni().Flag(kMasking, "MaskIdInDialogBox") && substitute != ' ' ? substitute : u'*';
    logonId_->setEchoMode(QLineEdit::Password);
    logonId_->setStyleSheet(Format("lineedit-password-character: %d", static_cast<int>(mask.unicode())));
    logonId_->setMaxLength(
        std::clamp(AdminIni().Int(kMasking, "MaxIdLength"), kLeastIdLimit, kMaxLogonIdLength));
    logonId_->setText(storedId_);
}

bool CGeneralPrefsDlg::SaveSwitches()
{
    Profile::Entries entries =
        SwitchStates(*this, kSessionSwitches) + SwitchStates(*this, std::array{kValidation});
    entries.emplace_back("Logon Popup", QString::number(useIdList_->isChecked()));
    return Write(UserIni(), kUserSettings, entries) &&
           Write(DownloadIni(), kDownloadInfo,
                 SwitchStates(*this, std::array{kToPrinter, kToFile, kUseKorform}));
}

bool CGeneralPrefsDlg::SaveChoices()
{
    Profile::Entries entries{{"DefPrinter", screenPrinter_->currentText()}};
    if (keyboard_->currentIndex() >= 0)
        entries.emplace_back("DefKeyboard", QString::number(keyboard_->currentIndex()));
    if (!Write(UserIni(), kUserSettings, entries))
        return false;
    keyMap_.Load();

    // An ID that was stored before the limit was lowered does not fit the edit, and must not be cut short.
    const bool unchanged = logonId_->text() == storedId_.left(logonId_->maxLength());
    if (WriteLogonId(unchanged ? storedId_ : logonId_->text()))
        return true;
    ShowMessageWithText(Text::SettingsNotSaved, UserIni().Path(), this);
    return false;
}

bool CGeneralPrefsDlg::CollectValidationFile(Profile::Entries& entries) const
{
    const QString program = validationFile_->text();
    if (findChild<QCheckBox*>(kValidation.name)->isChecked() && Task::FindProgram(program).isEmpty())
        return false;
    entries.emplace_back(kValidationFile.key, program);
    return true;
}

bool CGeneralPrefsDlg::CollectDirectories(Profile::Entries& entries)
{
    bool allFound = true;
    for (const Field& field : kDirectories) {
        if (const auto directory = CheckedDirectory(findChild<QLineEdit*>(field.name)->text(), this))
            entries.emplace_back(field.key, *directory);
        else
            allFound = false;
    }
    return allFound;
}

// Print/Download reads the directory from its own file. Where the user has no choice, that file's entry
// stays.
bool CGeneralPrefsDlg::SaveDownloadPath(const Profile::Entries& paths)
{
    const auto path =
        std::ranges::find(paths, QString(kDownloadPath.key), &std::pair<QString, QString>::first);
    return path == paths.end() || off_.Contains(kDownloadPath.option) ||
           Write(DownloadIni(), kUserSettings, {*path});
}

bool CGeneralPrefsDlg::Write(const Profile& ini, const QString& section, const Profile::Entries& entries)
{
    if (ini.Write(section, entries))
        return true;
    ShowMessageWithText(Text::SettingsNotSaved, ini.Path(), this);
    return false;
}

} // namespace korva
