/*
 * Turns a layout and its values into the bytes of one screen. RenderScreen() adds the layout's own
 * values, builds the header from some of them, and fills the rest into the text. The header and
 * the image frames share WithLength() for their fields.
 */
#include "tools/practice_host/screen.h"

#include "tools/practice_host/protocol.h"

#include <QRegularExpression>

#include <utility>

namespace korva::host {
namespace {

// The client sends whatever stands before the caret, so the top rows are the user's to type in.
constexpr char kTypingRows[] = "\r\n\r\n";

constexpr std::pair<char, const char*> kHeaderFields[] = {
    {'1', "csmState"}, {'2', "uceInfo"}, {'3', "client"}, {'4', "database"},
    {'5', "document"}, {'6', "library"}, {'7', "file"},   {'B', "browseFormat"},
};

QString Header(const Values& values)
{
    QString fields;
    for (const auto& [code, name] : kHeaderFields) {
        // An empty value leaves its field out altogether.
        if (!values[name].isEmpty())
            fields += WithLength(values[name], 2, QChar(code));
    }
    // The closing '<' counts in the length.
    return kHeader + WithLength(fields + '<', 4);
}

// In one pass, as a value may be the user's own text.
QString Fill(const QString& text, const Values& values)
{
    static const QRegularExpression reference(R"(\{(/?\w+)\})");
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        // A name without a value leaves nothing in its place.
        filled += text.mid(done, match.capturedStart() - done) + values[match.captured(1)];
        done = match.capturedEnd();
    }
    return filled + text.mid(done);
}

} // namespace

QString WithLength(const QString& text, int digits, const QString& code)
{
    // "ABC" with two digits and code "3" gives "303ABC". A longer length is not cut but takes more
    // digits, so a two-digit field must stay below 100 characters.
    return code + QString::number(text.size()).rightJustified(digits, '0') + text;
}

QByteArray RenderScreen(const ScreenLayout& layout, Values values)
{
    values.insert(
        {{"csmState", layout.csmState}, {"uceInfo", layout.uceInfo}, {"b", kBold}, {"/b", kNormal}});
    // Line ends are changed after filling, as menus and document text bring their own.
    const QString text = kTypingRows + Fill(layout.text, values).replace("\n", "\r\n");
    return (kWorking + Header(values) + kClear + (layout.wide ? kWide : "") + text + kEndOfScreen).toLatin1();
}

QByteArray EraseTyping()
{
    constexpr int kLongestRow = 79;
    // Blanks out the top row and puts the caret back, while the rest of the screen stays.
    return kHome + QByteArray(kLongestRow, ' ') + kHome;
}

} // namespace korva::host
