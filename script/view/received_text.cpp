/*
 * Reduces received bytes to readable text and shows it in a box that keeps a limited number of
 * lines.
 */
#include "script/view/received_text.h"

#include <QFontDatabase>

namespace korva {

QByteArray TextFilter::filterReceivedText(QByteArrayView received)
{
    QByteArray text;
    for (const char byte : received) {
        // The top bit is dropped, so 0xC1 becomes A.
        const char character = byte & 0x7F;
        if (character >= ' ' && character <= '~')
            text += character;
        else if (character == '\n' && afterReturn_)
            text += "\r\n";
        // A return is written only once its line feed comes: "A\r" then "\nB" gives "A" then
        // "\r\nB". Either one alone is dropped.
        afterReturn_ = character == '\r';
    }
    return text;
}

TextLog::TextLog()
{
    constexpr int kLinesKept = 1000;
    setReadOnly(true);
    setMaximumBlockCount(kLinesKept);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void TextLog::Append(const QByteArray& text)
{
    // The user may have moved the cursor, and text is inserted where it stands.
    moveCursor(QTextCursor::End);
    insertPlainText(QString::fromLatin1(text));
    ensureCursorVisible();
}

QSize TextLog::sizeHint() const
{
    constexpr int kColumns = 52;
    constexpr int kRows = 11;
    return {fontMetrics().averageCharWidth() * kColumns, fontMetrics().lineSpacing() * kRows};
}

} // namespace korva
