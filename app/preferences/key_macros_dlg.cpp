#include "app/preferences/key_macros_dlg.h"

#include "app/support/macro_edit.h"
#include "app/support/macros.h"
#include "app/support/messages.h"
#include "app/support/settings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace korva {
namespace {

constexpr const char* kKeyboardRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr int kKeySize = 38;
constexpr int kKeySpacing = 4;
constexpr int kRowIndent = 16;

// Text::None for a key that may carry a macro.
Text ReasonReserved(QChar key)
{
    return key == 'C' ? Text::CtrlCReserved : key == 'V' ? Text::CtrlVReserved : Text::None;
}

} // namespace

CKeyMacrosDlg::CKeyMacrosDlg(QWidget* owner)
    : Dialog("keyMacros", "KORVA-VELMO Keyboard Macros", owner),
      key_(Named<QComboBox>("key")),
      text_(Named<MacroEdit>("text")),
      appendEnter_(Named<QCheckBox>("appendEnter", "&Append the \"Enter\" key to the end of this Macro."))
{
    const Profile ini = MacroIni();
    for (const QString row : kKeyboardRows) {
        for (const QChar key : row)
            macros_[key] = {ini.String(kKeyMacroTexts.commands, key, {}, kMaxMacroLength),
                            ini.Flag(kKeyMacroTexts.enter, key)};
    }
    for (const auto& [key, macro] : macros_) {
        if (ReasonReserved(key.front()) == Text::None)
            key_->addItem(key);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeKeyboard());
    layout->addLayout(MakeFields(), 1);
    layout->addWidget(appendEnter_);
    QDialogButtonBox* buttons = MakeButtons(HelpContext::KeyboardMacros);
    layout->addWidget(buttons);

    ShowKey();
    connect(key_, &QComboBox::currentIndexChanged, this, &CKeyMacrosDlg::ShowKey);
    connect(text_, &MacroEdit::textChanged, this, [this] { CurrentMacro().text = text_->toPlainText(); });
    connect(appendEnter_, &QCheckBox::toggled, this, [this](bool on) { CurrentMacro().appendEnter = on; });
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

void CKeyMacrosDlg::accept()
{
    const bool written = MacroIni().Edit([this](IniText& ini) {
        for (const auto& [key, macro] : macros_) {
            ini.Set(kKeyMacroTexts.commands, key.toUtf8(), macro.text.toUtf8());
            ini.Set(kKeyMacroTexts.enter, key.toUtf8(), QByteArray::number(macro.appendEnter));
        }
    });
    if (!written)
        return ShowMessageWithText(Text::SettingsNotSaved, MacroIni().Path(), this);
    Dialog::accept();
}

// It is for the pointer; the list of keys does the same from the real keyboard.
QLayout* CKeyMacrosDlg::MakeKeyboard()
{
    auto* keyboard = new QVBoxLayout;
    keyboard->setSpacing(kKeySpacing);
    for (const QString keys : kKeyboardRows) {
        auto* row = new QHBoxLayout;
        row->addSpacing(keyboard->count() * kRowIndent);
        for (const QChar key : keys) {
            auto* button = Named<QToolButton>(QString("key") + key);
            button->setText(key);
            button->setFixedSize(kKeySize, kKeySize);
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, [this, key] { PickKey(key); });
            row->addWidget(button);
        }
        row->addStretch();
        keyboard->addLayout(row);
    }
    return keyboard;
}

QLayout* CKeyMacrosDlg::MakeFields()
{
    auto* modifier = Named<QComboBox>("modifier");
    modifier->addItem("Ctrl");
    modifier->setEnabled(false);
    modifier->setFocusPolicy(Qt::NoFocus); // or the group's shortcut would stop at it
    auto* name = new QGroupBox("&Key Name");
    auto* keys = new QHBoxLayout(name);
    keys->addWidget(modifier, 0, Qt::AlignTop);
    keys->addWidget(key_, 0, Qt::AlignTop);

    auto* macro = new QGroupBox("Key &Macro");
    (new QVBoxLayout(macro))->addWidget(text_);

    auto* fields = new QHBoxLayout;
    fields->addWidget(name);
    fields->addWidget(macro, 1);
    return fields;
}

void CKeyMacrosDlg::PickKey(QChar key)
{
    if (const Text reason = ReasonReserved(key); reason != Text::None)
        return ShowMessage(reason, this);
    key_->setCurrentText(key);
    text_->setFocus();
}

void CKeyMacrosDlg::ShowKey()
{
    const Macro macro = CurrentMacro();
    text_->setPlainText(macro.text);
    text_->moveCursor(QTextCursor::End);
    appendEnter_->setChecked(macro.appendEnter);
}

CKeyMacrosDlg::Macro& CKeyMacrosDlg::CurrentMacro()
{
    return macros_.at(key_->currentText());
}

} // namespace korva
