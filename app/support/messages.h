// Message boxes. Each returns when its box is closed; without an owner it belongs to the topmost window.
#pragma once

#include "app/support/string_table.h"

#include <optional>

class QWidget;

namespace korva {

enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxIcon { Automatic, None, Information, Question, Warning, Stop };

// Ended: the box went with its owner, unanswered.
enum class Answer { Ok, Cancel, Yes, No, Ended };

// An empty caption is the product's name.
Answer AppMessageBox(QWidget* owner, const QString& text, const QString& caption = {},
                     BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::Automatic);
Answer AppMessageBoxById(QWidget* owner, Text text, Text caption = Text::None,
                         BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::Automatic);

void ShowMessageText(const QString& text, QWidget* owner = nullptr);
void ShowMessage(Text id, QWidget* owner = nullptr);
// The string is a format for the one argument.
void ShowMessageWithText(Text id, const QString& argument, QWidget* owner = nullptr);

// Shows the message and gives false: `return Refuse(Text::NoPrinters);`
bool Refuse(Text id, QWidget* owner = nullptr);

void Beep();

// The number, when the text is all digits and within the range. Otherwise says so, if asked to.
std::optional<int> CheckNumberInRange(QWidget* owner, const QString& text, int minimum, int maximum,
                                      bool showMessage = true);

} // namespace korva
