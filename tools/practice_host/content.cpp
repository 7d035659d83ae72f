/*
 * Reads the practice host's screens, libraries and documents into one Content value. LoadContent
 * takes the libraries from the catalog and gathers for each the sections that name it, which
 * ReadDatabase fills with documents and their sheets. A file that cannot be opened reads as empty,
 * and emptiness then ends a series of sheets or fails the load.
 */
#include "tools/practice_host/content.h"

#include "platform/ini_text.h"
#include "platform/installation.h"

#include <QFile>

namespace korva::host {
namespace {

constexpr int kColumns = 80;

QByteArray ReadData(const QString& name)
{
    QFile file(InstalledData("host/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QHash<QString, ScreenLayout> ReadScreens()
{
    QHash<QString, ScreenLayout> screens;
    // Text before the first "\n== " is dropped. A heading such as "== MENU 08000000 X wide" gives
    // the name, csmState, uceInfo and the wide flag; the lines below it are the screen.
    for (const QString& entry : QString(ReadData("screens.txt")).split("\n== ").mid(1)) {
        const QStringList words = entry.section('\n', 0, 0).split(' ');
        screens[words[0]] = {words.value(1), words.value(2), words.contains("wide"), entry.section('\n', 1)};
    }
    return screens;
}

QByteArrayList ReadSheets(const QString& document)
{
    QByteArrayList sheets;
    // Sheets are numbered from 1 without gaps: document 7 has 7-1, 7-2 and so on, and the first
    // that is absent or empty ends the list.
    for (QByteArray sheet;
         !(sheet = ReadData(QString("sheets/%1-%2.tsc").arg(document).arg(sheets.size() + 1))).isEmpty();)
        sheets << sheet;
    return sheets;
}

std::optional<File> ReadDatabase(const IniText& catalog, const QByteArray& name)
{
    const auto value = [&](const char* key) { return catalog.Value(name, key).value_or(""); };
    File file{value("Database").toInt(), name, value("Description"), {}};
    for (const QByteArray& number : value("Documents").split(',')) {
        const QStringList lines = QString(ReadData("documents/" + number + ".txt")).trimmed().split('\n');
        // A document needs a citation, a title and at least one line of text. A missing file
        // yields a single empty line and so fails here.
        if (lines.size() < 3)
            return std::nullopt;
        file.documents << Document{number.toInt(), lines[0], lines[1], lines.mid(2), ReadSheets(number)};
    }
    return file;
}

} // namespace

std::optional<Content> LoadContent()
{
    Content content{ReadScreens(), {}};
    const IniText catalog(ReadData("catalog.ini"));
    for (const QByteArray& name : catalog.Keys("Libraries")) {
        Library library{name, *catalog.Value("Libraries", name), {}};
        for (const QByteArray& section : catalog.Sections()) {
            // A section without a Library key differs from every name and is skipped too.
            if (catalog.Value(section, "Library") != name)
                continue;
            const auto file = ReadDatabase(catalog, section);
            if (!file)
                return std::nullopt;
            library.files << *file;
        }
        content.libraries << library;
    }
    if (content.screens.isEmpty() || content.libraries.isEmpty())
        return std::nullopt;
    return content;
}

QString Centered(const QString& text)
{
    // Ten characters are padded to (80 + 10) / 2 = 45, so 35 blanks precede them. Text wider than
    // the screen comes back unchanged.
    return text.rightJustified((kColumns + text.size()) / 2);
}

} // namespace korva::host
