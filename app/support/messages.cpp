/*
 * Puts up message boxes and turns the button clicked into an Answer. The shorter functions all
 * lead to AppMessageBox(), which notes the text for the image debug log, builds the box, waits for
 * it to close and looks the button up in kAnswers. Texts given by id go through TextOrUnknown(),
 * so a missing string still shows something. CheckNumberInRange() uses the same path to report a
 * bad number.
 */
#include "app/support/messages.h"

#include "app/support/debug_log.h"
#include "platform/desktop/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <algorithm>

namespace korva {
namespace {

constexpr std::pair<QMessageBox::StandardButton, Answer> kAnswers[] = {
    {QMessageBox::Ok, Answer::Ok},
    {QMessageBox::Cancel, Answer::Cancel},
    {QMessageBox::Yes, Answer::Yes},
    {QMessageBox::No, Answer::No},
};

QMessageBox::StandardButtons ToQt(BoxButtons buttons)
{
    if (buttons == BoxButtons::YesNo)
        return QMessageBox::Yes | QMessageBox::No;
    return buttons == BoxButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
}

QMessageBox::Icon ToQt(BoxIcon icon, BoxButtons buttons)
{
    switch (icon) {
    case BoxIcon::Automatic:
        // A box with OK alone tells the user something; one with a choice asks.
        return buttons == BoxButtons::Ok ? QMessageBox::Warning : QMessageBox::Question;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Stop:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// For message texts. Captions use LoadText() directly, because an empty caption has a meaning of
// its own: the product's name.
QString TextOrUnknown(Text id)
{
    const QString text = LoadText(id);
    return text.isEmpty() ? "An unknown error has occurred." : text;
}

} // namespace

Answer AppMessageBox(QWidget* owner, const QString& text, const QString& caption, BoxButtons buttons,
                     BoxIcon icon)
{
    NoteForImageDebug(text);
    QMessageBox box(ToQt(icon, buttons), caption.isEmpty() ? LoadText(Text::ProductName) : caption, text,
                    ToQt(buttons));
    // Paths and the host's words must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // Enter answers Yes or OK, so a caller should not rely on the default to stop a risky action.
    box.setDefaultButton(buttons == BoxButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // Some styles put icons on the standard buttons; these boxes show text alone.
    for (QAbstractButton* button : box.buttons())
        button->setIcon({});
    SetOwner(box, owner);
    box.exec();

    // If the box ended without a click, clickedButton() is null and standardButton() gives
    // NoButton. That matches no entry, and the result is Ended.
    for (const auto& [button, answer] : kAnswers) {
        if (box.standardButton(box.clickedButton()) == button)
            return answer;
    }
    return Answer::Ended;
}

Answer AppMessageBoxById(QWidget* owner, Text text, Text caption, BoxButtons buttons, BoxIcon icon)
{
    return AppMessageBox(owner, TextOrUnknown(text), LoadText(caption), buttons, icon);
}

void ShowMessageText(const QString& text, QWidget* owner)
{
    AppMessageBox(owner, text);
}

void ShowMessage(Text id, QWidget* owner)
{
    ShowMessageText(TextOrUnknown(id), owner);
}

// The fallback text has no place for the argument, so with a missing string the argument is not
// shown.
void ShowMessageWithText(Text id, const QString& argument, QWidget* owner)
{
    ShowMessageText(Format(TextOrUnknown(id), argument), owner);
}

bool Refuse(Text id, QWidget* owner)
{
    ShowMessage(id, owner);
    return false;
}

void Beep()
{
    QApplication::beep();
}

std::optional<int> CheckNumberInRange(QWidget* owner, const QString& text, int minimum, int maximum,
                                      bool showMessage)
{
    // Compared with the ASCII digits because QChar::isDigit() also accepts those of other scripts.
    // A sign, a blank or a letter fails here, so "12a" is refused whatever LeadingNumber() makes
    // of it.
    const bool allDigits = std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
    const int number = LeadingNumber(text);
    if (allDigits && number >= minimum && number <= maximum)
        return number;
    // With an empty range, such as 1 to 0, no number can pass and there is no range worth naming,
    // so the refusal is silent.
    if (showMessage && minimum <= maximum)
        ShowMessageText(FormatText(Text::NumberOutOfRange, minimum, maximum), owner);
    return std::nullopt;
}

} // namespace korva
