// The text of an INI file, read and edited in place: whatever an edit does not concern stays byte for byte.
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace korva {

// Names are compared without regard to case. Of two sections or keys with one name, the first counts.
class IniText {
public:
    explicit IniText(const QByteArray& contents);

    QByteArray Contents() const;
    QByteArrayList Sections() const;
    QByteArrayList Keys(const QByteArray& section) const;

    // Without the blanks around it, and without the quotes if it stands in a pair of them.
    std::optional<QByteArray> Value(const QByteArray& section, const QByteArray& key) const;
    // Everything from the value's first character to the end of its line.
    std::optional<QByteArray> RawValue(const QByteArray& section, const QByteArray& key) const;

    // Value() gives the value back exactly, except that line ends and NULs in it become blanks.
    void Set(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    void Remove(const QByteArray& section, const QByteArray& key);
    void RemoveSection(const QByteArray& section);

private:
    struct Line {
        enum class Kind { Other, Section, Key };
        Kind kind;
        QByteArray name;
        QByteArray text;
        QByteArray ending;
    };

    static Line Parse(const QByteArray& text, const QByteArray& ending);
    qsizetype FindSection(const QByteArray& section) const;
    qsizetype FindKey(const QByteArray& section, const QByteArray& key) const;
    qsizetype EndOfKeys(qsizetype header) const;
    void Insert(qsizetype index, const QByteArray& text);

    QByteArray byteOrderMark_;
    QList<Line> lines_;
    QByteArray endOfFile_; // a DOS editor's Ctrl-Z and whatever follows it
};

} // namespace korva
