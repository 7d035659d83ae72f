#include "app/support/macro_edit.h"

#include "app/support/macros.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>

namespace korva {

MacroEdit::MacroEdit()
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MacroEdit::TrimToLimit);
}

QSize MacroEdit::sizeHint() const
{
    constexpr int kVisibleLines = 5;
    return {QPlainTextEdit::sizeHint().width(), kVisibleLines * fontMetrics().lineSpacing()};
}

// Enter belongs to the dialog's default button.
void MacroEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->ignore();
    else
        QPlainTextEdit::keyPressEvent(event);
}

void MacroEdit::insertFromMimeData(const QMimeData* source)
{
    insertPlainText(source->text().split(QRegularExpression("\\R"), Qt::SkipEmptyParts).join(' '));
}

// What was there stays; it is the end of what has just been typed or pasted that goes.
void MacroEdit::TrimToLimit()
{
    const int excess = static_cast<int>(toPlainText().size()) - kMaxMacroLength;
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End);
    cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace korva
