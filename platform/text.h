// Turns the bytes of files and the formats of message tables into text.
#pragma once

#include <QStringList>

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace korva {

// As UTF-8 when the bytes are valid as such, otherwise as Latin-1, in which older files are written.
QString DecodeText(QByteArrayView bytes);

// The lines of a text file, without their CR LF or LF. A Ctrl-Z ends the file.
QStringList TextLines(const QByteArray& contents);

// The decimal number after any blanks, with its sign, limited to the range of int; 0 when there is none.
int LeadingNumber(QStringView text);

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<qint64>(number)) {}
    FormatArgument(const QString& text) : value(text) {}
    FormatArgument(const char* text) : value(DecodeText(text)) {}
    FormatArgument(std::string_view text) : value(DecodeText(QByteArrayView(text.data(), text.size()))) {}

    std::variant<qint64, QString> value;
};

// Fills a format in the manner of printf: %s, %d, %u, %x, %c and %%, with a width. The format may come from
// a file: an argument is shown as what it is whatever the conversion says, and a conversion that has no
// argument stays as it is written.
QString FormatList(const QString& format, std::initializer_list<FormatArgument> arguments);

template <typename... Arguments>
QString Format(const QString& format, const Arguments&... arguments)
{
    return FormatList(format, {FormatArgument(arguments)...});
}

} // namespace korva
