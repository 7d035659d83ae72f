// Where a subscriber stands: the library, the file, the search, and the page in view.
#pragma once

#include "tools/practice_host/screen.h"
#include "tools/practice_host/search.h"

namespace korva::host {

class Research {
public:
    explicit Research(const Content& content) : content_(&content) {}

    // Carries out a research command, or takes the answer to the screen in view. False when it is neither.
    bool Obey(const QString& command);

    QString ScreenName() const;
    Values ScreenValues() const;

    const QList<const Document*>& Found() const { return found_; }
    // Only while something is found.
    const Document& Current() const { return *found_[document_]; }

private:
    bool ChangeLibrary(const QString& name);
    bool ChangeFile(const QString& name);
    bool NewSearch(const QString& request);
    bool Browse(const QString& command);
    void TurnPages(int count);
    void GoToDocument(qsizetype index);
    void GoToPage(qsizetype index);
    qsizetype PageCount() const;
    QString CitationList() const;

    const Content* content_;
    const Library* library_ = nullptr;
    const File* file_ = nullptr;
    Search search_;
    QList<const Document*> found_;
    qsizetype document_ = 0;
    qsizetype page_ = 0;
    bool citations_ = false;
    QString message_;
};

} // namespace korva::host
