#include "platform/ini_text.h"

namespace korva {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kCtrlZ = '\x1A';

bool SameName(const QByteArray& name, const QByteArray& other)
{
    return name.compare(other, Qt::CaseInsensitive) == 0;
}

bool IsQuoted(const QByteArray& value)
{
    return value.size() >= 2 && value.front() == value.back() &&
           (value.front() == '"' || value.front() == '\'');
}

QByteArray OnOneLine(QByteArray text)
{
    text.replace("\r\n", " ");
    for (const char breaker : {'\r', '\n', '\0', kCtrlZ})
        text.replace(breaker, ' ');
    return text;
}

qsizetype StartOfValue(const QByteArray& line)
{
    qsizetype start = line.indexOf('=') + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    return start;
}

} // namespace

IniText::IniText(const QByteArray& contents)
{
    if (contents.startsWith(kByteOrderMark))
        byteOrderMark_ = kByteOrderMark;
    qsizetype start = byteOrderMark_.size();
    while (start < contents.size() && contents[start] != kCtrlZ) {
        const qsizetype lineFeed = contents.indexOf('\n', start);
        qsizetype next = lineFeed < 0 ? contents.size() : lineFeed + 1;
        if (lineFeed < 0 && contents.endsWith(kCtrlZ))
            --next;
        qsizetype end = lineFeed < 0 ? next : lineFeed;
        if (lineFeed > start && contents[lineFeed - 1] == '\r')
            --end;
        lines_ << Parse(contents.mid(start, end - start), contents.mid(end, next - end));
        start = next;
    }
    endOfFile_ = contents.mid(start);
}

IniText::Line IniText::Parse(const QByteArray& text, const QByteArray& ending)
{
    const QByteArray trimmed = text.trimmed();
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        return {Line::Kind::Section, trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed(), text, ending};
    }
    const qsizetype equals = trimmed.indexOf('=');
    if (equals > 0 && !trimmed.startsWith(';'))
        return {Line::Kind::Key, trimmed.left(equals).trimmed(), text, ending};
    return {Line::Kind::Other, {}, text, ending};
}

QByteArray IniText::Contents() const
{
    QByteArray contents = byteOrderMark_;
    for (const Line& line : lines_)
        contents += line.text + line.ending;
    return contents + endOfFile_;
}

QByteArrayList IniText::Sections() const
{
    QByteArrayList names;
    for (const Line& line : lines_) {
        if (line.kind == Line::Kind::Section)
            names << line.name;
    }
    return names;
}

QByteArrayList IniText::Keys(const QByteArray& section) const
{
    QByteArrayList names;
    const qsizetype header = FindSection(section);
    for (qsizetype index = header + 1, end = EndOfKeys(header); index < end; ++index) {
        if (lines_[index].kind == Line::Kind::Key)
            names << lines_[index].name;
    }
    return names;
}

std::optional<QByteArray> IniText::Value(const QByteArray& section, const QByteArray& key) const
{
    const auto raw = RawValue(section, key);
    if (!raw)
        return std::nullopt;
    const QByteArray value = raw->trimmed();
    return IsQuoted(value) ? value.mid(1, value.size() - 2) : value;
}

std::optional<QByteArray> IniText::RawValue(const QByteArray& section, const QByteArray& key) const
{
    const qsizetype index = FindKey(section, key);
    if (index < 0)
        return std::nullopt;
    return lines_[index].text.mid(StartOfValue(lines_[index].text));
}

void IniText::Set(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    QByteArray written = OnOneLine(value);
    if (written != written.trimmed() || IsQuoted(written))
        written = '"' + written + '"';

    if (const qsizetype index = FindKey(section, key); index >= 0) {
        QByteArray& text = lines_[index].text;
        text = text.left(StartOfValue(text)) + written;
        return;
    }
    qsizetype header = FindSection(section);
    if (header < 0) {
        if (!lines_.isEmpty() && !lines_.last().text.isEmpty())
            Insert(lines_.size(), {});
        header = lines_.size();
        Insert(header, '[' + OnOneLine(section) + ']');
    }
    Insert(EndOfKeys(header), OnOneLine(key) + '=' + written);
}

void IniText::Remove(const QByteArray& section, const QByteArray& key)
{
    for (qsizetype index; (index = FindKey(section, key)) >= 0;)
        lines_.remove(index);
}

void IniText::RemoveSection(const QByteArray& section)
{
    for (qsizetype header; (header = FindSection(section)) >= 0;) {
        qsizetype end = EndOfKeys(header);
        if (end < lines_.size() && lines_[end].text.isEmpty())
            ++end;
        lines_.remove(header, end - header);
    }
}

qsizetype IniText::FindSection(const QByteArray& section) const
{
    for (qsizetype index = 0; index < lines_.size(); ++index) {
        if (lines_[index].kind == Line::Kind::Section && SameName(lines_[index].name, section))
            return index;
    }
    return -1;
}

qsizetype IniText::FindKey(const QByteArray& section, const QByteArray& key) const
{
    const qsizetype header = FindSection(section);
    for (qsizetype index = header + 1, end = EndOfKeys(header); index < end; ++index) {
        if (lines_[index].kind == Line::Kind::Key && SameName(lines_[index].name, key))
            return index;
    }
    return -1;
}

// The line after the section's last key: comments below that one belong to the next section.
qsizetype IniText::EndOfKeys(qsizetype header) const
{
    qsizetype end = header + 1;
    if (header < 0)
        return end;
    for (qsizetype index = end; index < lines_.size() && lines_[index].kind != Line::Kind::Section; ++index) {
        if (lines_[index].kind == Line::Kind::Key)
            end = index + 1;
    }
    return end;
}

void IniText::Insert(qsizetype index, const QByteArray& text)
{
    const QByteArray ending = !lines_.isEmpty() && lines_.first().ending == "\n" ? "\n" : "\r\n";
    if (index > 0 && lines_[index - 1].ending.isEmpty())
        lines_[index - 1].ending = ending;
    lines_.insert(index, Parse(text, ending));
}

} // namespace korva
