// A search request: words, in which * is any letter and ! any ending, joined by OR, AND and AND NOT.
#pragma once

#include "tools/practice_host/content.h"

namespace korva::host {

// The connectors of nearness, such as W/5 and PRE/2, count as AND.
class Search {
public:
    explicit Search(const QString& request = {});

    bool Finds(const Document& document) const;
    // The text with the terms in bold.
    QString Highlight(QString text) const;

private:
    struct Group {
        QStringList alternatives;
        bool excluded;
    };

    QList<Group> groups_;
};

} // namespace korva::host
