// The help window, on the guide in data/help.
//
// Each topic is a Markdown file. Its first line lists the context numbers that open it, as in
// "<!-- contexts: 341 342 -->", its first heading is its title, and the file names give the order.
#pragma once

#include <QList>
#include <QString>

namespace korva {

// The context numbers that the program's Help buttons and menus open. Each topic of the guide claims some.
enum class HelpContext {
    None = 0,
    Recording = 273,
    Diary = 274,
    Files = 275,
    OpenSavedImages = 280,
    SaveImages = 288,
    PrintDownload = 341,
    PrintImages = 368,
    Communications = 385,
    GeneralPreferences = 386,
    DisplayPreferences = 387,
    Toolbars = 388,
    ImagePreferences = 389,
    KeyboardMacros = 390,
    SelectPrinter = 391,
    PageSetup = 392,
    DualColumn = 393,
    AllCommands = 400,
    ConnectionKind = 407,
    ModemSettings = 408,
    NetworkSettings = 409,
    ModifySearch = 880,
    SearchLevel = 885,
    VariableQuiv = 1077,
    LogonIds = 1108,
    GoToPage = 1344,
    GoToDocument = 1408,
    Dravel = 1552,
    Tambrys = 1568,
    Korsee = 1584,
    Korstat = 1600,
    Korcite = 1616,
    Korform = 1687,
    KorformSettings = 1688,
    Imaging = 1800,
    GoToImage = 1872,
    ImageSize = 1904,
};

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
void ShowHelpTopic(HelpContext context);
void ShowHelpContents();
void ShowHelpSearch();
void CloseHelp();

} // namespace korva
