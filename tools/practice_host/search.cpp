/*
 * Parses a request into groups of word patterns: a document must match an alternative in each
 * plain group and none in an excluded one, and the same patterns then put the terms in bold.
 */
#include "tools/practice_host/search.h"

#include "tools/practice_host/protocol.h"

#include <QRegularExpression>

#include <algorithm>

namespace korva::host {
namespace {

QRegularExpression AnyOf(const QStringList& patterns)
{
    return QRegularExpression(R"(\b()" + patterns.join('|') + R"()\b)",
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

Search::Search(const QString& request)
{
    static const QRegularExpression words(R"(\w[\w*!/]*)");
    QString connector;
    for (const QRegularExpressionMatch& match : words.globalMatch(request.toUpper())) {
        QString word = match.captured();
        if (word == "AND" || word == "OR" || word == "NOT" || word.contains('/')) {
            // The latest connector wins, so AND NOT acts as NOT: "cat or dog and not bird" gives
            // {CAT, DOG} and an excluded {BIRD}.
            connector = word;
            continue;
        }
        if (connector != "OR" || groups_.isEmpty())
            groups_ << Group{{}, connector == "NOT"};
        // The stars go first, because the pattern put in for ! contains a star itself.
        groups_.last().alternatives << word.replace('*', R"(\w?)").replace('!', R"(\w*)");
        connector.clear();
    }
}

bool Search::Finds(const Document& document) const
{
    const QString text = document.lines.join(' ');
    return !groups_.isEmpty() && std::ranges::all_of(groups_, [&](const Group& group) {
        return text.contains(AnyOf(group.alternatives)) != group.excluded;
    });
}

QString Search::Highlight(QString text) const
{
    QStringList terms;
    for (const Group& group : groups_)
        terms << group.alternatives;
    return text.replace(AnyOf(terms), QString(kBold) + "\\1" + kNormal);
}

} // namespace korva::host
