/*
 * Edits one button macro: its name, its commands and whether Enter is appended. The constructor
 * fills the fields from the macro file under a key made from the macro's number, and accept writes
 * them back under the same key. The name is also kept in the settings in memory, which are changed
 * only after the file has been written.
 */
#include "app/toolbars/define_macro_dlg.h"

#include "app/support/macro_edit.h"
#include "app/support/macros.h"
#include "app/support/messages.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace korva {

CDefineMacroDlg::CDefineMacroDlg(int number, ButtonStyle style, QWidget* owner)
    : Dialog("defineMacro", "Define Macro", owner),
      number_(number),
      key_(Format("Macro%d", number)),
      name_(Named<QLineEdit>("name")),
      commands_(Named<MacroEdit>("commands")),
      appendEnter_(Named<QCheckBox>("appendEnter", "&Append the \"Enter\" key to the end of this macro. "))
{
    const Profile ini = MacroIni();
    // The limit is set before the text, so that a longer stored name is cut to fit.
    name_->setMaxLength(kMaxButtonMacroName);
    name_->setText(ini.String(kButtonMacroNames, key_));
    commands_->setPlainText(ini.String(kButtonMacroTexts.commands, key_, {}, kMaxMacroLength));
    appendEnter_->setChecked(ini.Flag(kButtonMacroTexts.enter, key_));

    auto* picture = new CommandButton(style, kButtonMacroCommands.At(number));
    // The button only shows which macro is being edited, so it takes neither the focus nor the
    // mouse.
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* group = new QGroupBox("Button:");
    (new QHBoxLayout(group))->addWidget(picture);
    auto* notes = new QHBoxLayout;
    notes->addWidget(new QLabel("Type the command(s) to run in the Commands field. \n"
                                "Separate commands with semicolons.\nExample: .pa;.fu;1;sel;"),
                     1);
    notes->addWidget(group);

    auto* form = new QFormLayout(this);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow("&Button Help Description:", name_);
    form->addRow("&Commands:", commands_);
    form->addRow(appendEnter_);
    form->addRow(notes);
    form->addRow(MakeButtons(HelpContext::Toolbars));
}

void CDefineMacroDlg::accept()
{
    const QString name = TrimBlanks(name_->text());
    // The three values go into a single edit. The name loses its surrounding blanks, the commands
    // are kept as typed, and the check box is stored as 1 or 0.
    const bool written = MacroIni().Edit([&](IniText& ini) {
        ini.Set(kButtonMacroNames, key_.toUtf8(), name.toUtf8());
        ini.Set(kButtonMacroTexts.commands, key_.toUtf8(), commands_->toPlainText().toUtf8());
        ini.Set(kButtonMacroTexts.enter, key_.toUtf8(), QByteArray::number(appendEnter_->isChecked()));
    });
    // After a failure the dialog stays open with what was typed, and the name in memory stays as
    // it was.
    if (!written)
        return ShowMessageWithText(Text::SettingsNotSaved, MacroIni().Path(), this);
    Settings().buttonMacroNames[number_ - 1] = name;
    Dialog::accept();
}

} // namespace korva
