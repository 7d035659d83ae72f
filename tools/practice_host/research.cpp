/*
 * Keeps a subscriber's place in the content and moves it by commands. A library, a file and a
 * search are chosen in that order, and what is still unset decides both the screen and how plain
 * text is read. Once documents are found, commands go to Browse(), which moves document_ and page_
 * or switches to the citation list. Obey() returns false only for what it cannot take here; a move
 * that fails leaves a message for the next screen instead.
 */
#include "tools/practice_host/research.h"

#include "tools/practice_host/protocol.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace korva::host {
namespace {

constexpr int kLinesPerPage = 16;
constexpr int kNameColumns = 12;
constexpr char kCiteBrowseFormat[] = "80";

template <typename Entry>
const Entry* FindByName(const QList<Entry>& entries, const QString& name)
{
    // Only the typed name is put in upper case, so names in the content have to be in upper case
    // to be found.
    const auto entry = std::ranges::find(entries, name.toUpper(), &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

QString Menu(const auto& entries)
{
    QStringList rows;
    for (const auto& entry : entries)
        rows << QString("    ") + kBold + entry.name.leftJustified(kNameColumns) + kNormal +
                    entry.description;
    return rows.join('\n');
}

} // namespace

bool Research::Obey(const QString& command)
{
    // Matched as prefixes: ".cl abc" and ".clabc" both choose library ABC, and ".cl" alone goes
    // back to the list of libraries.
    static constexpr std::pair<const char*, bool (Research::*)(const QString&)> kChanges[] = {
        {".cl", &Research::ChangeLibrary}, {".cf", &Research::ChangeFile}, {".ns", &Research::NewSearch}};

    message_.clear();
    if (command.isEmpty())
        return true;
    for (const auto& [name, change] : kChanges) {
        if (command.startsWith(name, Qt::CaseInsensitive))
            return (this->*change)(command.mid(qstrlen(name)).trimmed());
    }
    // While documents are found, plain text is not a new search: that takes ".ns".
    if (!found_.isEmpty())
        return Browse(command.toLower());
    // An unknown dot command must not be taken for a name or a search request.
    if (command.startsWith('.'))
        return false;
    return !library_ ? ChangeLibrary(command) : !file_ ? ChangeFile(command) : NewSearch(command);
}

QString Research::ScreenName() const
{
    if (!found_.isEmpty())
        return citations_ ? "citations" : "document";
    return !library_ ? "library" : !file_ ? "file" : "search";
}

Values Research::ScreenValues() const
{
    Values values{{"message", message_}, {"libraries", Menu(content_->libraries)}};
    if (library_)
        values.insert({{"library", library_->name}, {"files", Menu(library_->files)}});
    if (file_)
        values.insert({{"file", file_->name}, {"database", QString::number(file_->databaseNumber)}});
    if (found_.isEmpty())
        return values;

    QStringList page = Current().lines.mid(page_ * kLinesPerPage, kLinesPerPage);
    // Filled up with empty lines, so that what the layout puts below the text keeps its row. Of 40
    // lines, the third page has 8 and gets 8 empty ones.
    page.resize(kLinesPerPage);
    values.insert({{"document", QString::number(Current().number)},
                   {"browseFormat", citations_ ? kCiteBrowseFormat : ""},
                   {"position", QString::number(document_ + 1)},
                   {"found", QString::number(found_.size())},
                   {"page", QString::number(page_ + 1)},
                   {"pages", QString::number(PageCount())},
                   {"citation", Centered(Current().citation)},
                   {"citations", CitationList()},
                   {"text", search_.Highlight(page.join('\n'))}});
    return values;
}

bool Research::ChangeLibrary(const QString& name)
{
    library_ = FindByName(content_->libraries, name);
    // The file and the found documents belong to the old library. They go even if the new name is
    // unknown, and then the list of libraries is shown with the message.
    file_ = nullptr;
    found_.clear();
    if (!library_ && !name.isEmpty())
        message_ = "There is no library of that name.";
    return true;
}

bool Research::ChangeFile(const QString& name)
{
    if (!library_)
        return false;
    file_ = FindByName(library_->files, name);
    found_.clear();
    if (!file_ && !name.isEmpty())
        message_ = "There is no file of that name in this library.";
    return true;
}

bool Research::NewSearch(const QString& request)
{
    if (!file_)
        return false;
    search_ = Search(request);
    found_.clear();
    for (const Document& document : file_->documents) {
        if (search_.Finds(document))
            found_ << &document;
    }
    // The old position may lie beyond the new list, so it is reset before anything calls
    // Current().
    document_ = page_ = 0;
    citations_ = false;
    if (found_.isEmpty() && !request.isEmpty())
        message_ = "Your search request has found no documents.";
    return true;
}

bool Research::Browse(const QString& command)
{
    using Move = void (*)(Research&, int number);
    // The keys are in lower case, as Obey() passes the command. The empty key is for a bare
    // number, which picks a document as numbered in the citation list.
    static const QHash<QString, Move> moves = {
        {".np", [](Research& self, int count) { self.TurnPages(count); }},
        {".pp", [](Research& self, int count) { self.TurnPages(-count); }},
        {".fp", [](Research& self, int) { self.GoToPage(0); }},
        {"p*", [](Research& self, int number) { self.GoToPage(number - 1); }},
        {".nd", [](Research& self, int count) { self.GoToDocument(self.document_ + count); }},
        {".pd", [](Research& self, int count) { self.GoToDocument(self.document_ - count); }},
        {".fd", [](Research& self, int) { self.GoToDocument(0); }},
        {"", [](Research& self, int number) { self.GoToDocument(number - 1); }},
        {".fu", [](Research& self, int) { self.citations_ = false; }},
        {".ci", [](Research& self, int) { self.citations_ = true; }},
    };
    // ".np 3" gives ".np" and 3, "p*12" gives "p*" and 12, and "7" gives an empty verb and 7.
    static const QRegularExpression form(R"(^(\D*?) *(\d{0,5})$)");

    const QRegularExpressionMatch parts = form.match(command);
    const Move move = moves.value(parts.captured(1));
    // Without a match the verb is empty too, which is the key for a bare number, so a look at the
    // move alone would not do.
    if (!parts.hasMatch() || !move)
        return false;
    // A missing number counts as 1, and so does 0.
    move(*this, std::max(parts.captured(2).toInt(), 1));
    return true;
}

// Runs on from one document into the next.
void Research::TurnPages(int count)
{
    qsizetype page = page_ + count;
    // From the last of three pages, ".np 2" makes index 4. Less the 3 pages of this document, that
    // is index 1, the second page of the next.
    while (page >= PageCount() && document_ + 1 < found_.size()) {
        page -= PageCount();
        ++document_;
    }
    while (page < 0 && document_ > 0) {
        // Steps back first, as the pages to add are those of the earlier document.
        --document_;
        page += PageCount();
    }
    // What is left over at either end of the list is cut to the nearest page there, with a
    // message.
    GoToPage(page);
}

void Research::GoToDocument(qsizetype index)
{
    document_ = std::clamp<qsizetype>(index, 0, found_.size() - 1);
    GoToPage(0);
    if (document_ != index)
        message_ = "There are no more documents.";
}

void Research::GoToPage(qsizetype index)
{
    page_ = std::clamp<qsizetype>(index, 0, PageCount() - 1);
    // Any move to a page or document leaves the citation list.
    citations_ = false;
    if (page_ != index)
        message_ = "There are no more pages.";
}

qsizetype Research::PageCount() const
{
    // Rounded up: 32 lines make 2 pages, and 33 make 3.
    return (Current().lines.size() + kLinesPerPage - 1) / kLinesPerPage;
}

QString Research::CitationList() const
{
    QString list;
    int position = 0;
    for (const Document* document : found_) {
        // The title and citation are put in by one call, so a "%3" within a title is not taken for
        // a place to fill.
        list += QString("%1. %2\n    %3\n\n")
                    .arg(++position, 2)
                    .arg(search_.Highlight(document->title), document->citation);
    }
    return list;
}

} // namespace korva::host
