// Puts a step's question or note before the user.
#pragma once

#include "script/engine/subber.h"

class QPlainTextEdit;

namespace korva {

// Only the type Answer gives an answer.
Result RunPrompt(const Prompt& prompt, QWidget* owner, QByteArray& answer);

// Runs the question dialog.
KORVA_EXPORT ComCode PROMPTSUBHANDLER(const QString& question, QWidget* owner, QByteArray& answer);
// Makes an edit area a mere display of the question.
KORVA_EXPORT void HANDLEQUESTIONEDITAREA(QPlainTextEdit& area);

} // namespace korva
