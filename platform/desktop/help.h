// The help window, on the guide in data/help.
//
// Each topic is a Markdown file. Its first line lists the context numbers that open it, as in
// "<!-- contexts: 341 342 -->", its first heading is its title, and the file names give the order.
#pragma once

#include <QList>
#include <QString>

namespace korva {

struct HelpTopic {
    QString fileName;
    QString title;
    QList<int> contexts;
    QString markdown;
};

QList<HelpTopic> LoadHelpTopics();

// Adds a topic that the program composes, after those of the guide.
void AddHelpTopic(HelpTopic topic);

// A context that no topic claims opens the contents.
void ShowHelpTopic(int context);
void ShowHelpContents();
void ShowHelpSearch();
void CloseHelp();

} // namespace korva
