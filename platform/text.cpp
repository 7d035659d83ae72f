/*
 * Turns bytes, file contents and formats into text, with a fallback for malformed input in place
 * of an error. TextLines decodes the whole file through DecodeText before it splits it. FormatList
 * scans only the format and has Render make the text of each argument, so a percent sign inside an
 * argument is not taken for a conversion.
 */
#include "platform/text.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace korva {
namespace {

QString Render(const FormatArgument& argument, QChar conversion)
{
    const auto* number = std::get_if<qint64>(&argument.value);
    if (!number)
        return std::get<QString>(argument.value);
    if (conversion == 'c')
        return QChar::fromLatin1(static_cast<char>(*number));
    if (conversion == 'x')
        return QString::number(*number, 16);
    if (conversion == 'X')
        return QString::number(*number, 16).toUpper();
    return QString::number(*number);
}

} // namespace

QString DecodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QStringList TextLines(const QByteArray& contents)
{
    constexpr QChar kCtrlZ(0x1A);
    QStringList lines = DecodeText(contents).section(kCtrlZ, 0, 0).replace("\r\n", "\n").split('\n');
    // A final newline leaves an empty piece behind, which is no line; an empty file is that piece
    // alone and so gives no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int LeadingNumber(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);

    qint64 number = 0;
    for (const QChar digit : text) {
        if (digit < '0' || digit > '9')
            break;
        // Limited at every digit, so that a long run of digits cannot overflow qint64.
        number = std::min<qint64>(number * 10 + digit.digitValue(), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -number : number);
}

QString FormatList(const QString& format, std::initializer_list<FormatArgument> arguments)
{
    static const QRegularExpression conversions("%%|%([-0]?)([0-9]{0,3})[lhF]?([sduixXc])");

    QString text;
    qsizetype copied = 0;
    const FormatArgument* next = arguments.begin();
    for (const QRegularExpressionMatch& match : conversions.globalMatch(format)) {
        const bool isSign = match.captured() == "%%";
        // copied stays put, so the next %% or the final return carries this conversion over as
        // written: "%s of %d" with the one argument "a" gives "a of %d".
        if (!isSign && next == arguments.end())
            continue;
        text += format.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (isSign) {
            text += '%';
            continue;
        }
        const QString value = Render(*next++, match.captured(3).front());
        const QString flag = match.captured(1);
        const int width = match.captured(2).toInt();
        // %05d makes 00042 of 42; a value longer than the width is not cut.
        text +=
            flag == "-" ? value.leftJustified(width) : value.rightJustified(width, flag == "0" ? '0' : ' ');
    }
    return text + format.mid(copied);
}

} // namespace korva
