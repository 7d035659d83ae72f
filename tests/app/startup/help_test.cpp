// The guide, as the running client has it.
#include "platform/desktop/help.h"

#include "app/shell/all_commands_dlg.h"
#include "app/shell/research_app.h"
#include "tests/sandbox/desktop.h"
#include "tests/support/testing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>

#include <string_view>

namespace korva::test {

// The program can pass only named contexts, so the guide claims exactly those, and each opens its own topic.
TEST(Help, OpensTheTopicOfEveryContextAndHasNoLinkThatLeadsNowhere)
{
    using enum HelpContext;
    constexpr HelpContext kContexts[] = {
        // the session
        Recording, Diary, Files, AllCommands, ModifySearch, SearchLevel, VariableQuiv, GoToPage, GoToDocument,
        Dravel, Tambrys, Korsee, Korstat, Korcite,
        // its output
        PrintDownload, Korform, KorformSettings, SelectPrinter, PageSetup, DualColumn,
        // images
        Imaging, OpenSavedImages, SaveImages, PrintImages, GoToImage, ImageSize, ImagePreferences,
        // setup
        Communications, ConnectionKind, ModemSettings, NetworkSettings, LogonIds, GeneralPreferences,
        DisplayPreferences, Toolbars, KeyboardMacros};
    InstallDrive();
    const SessionBus bus;
    CResearchApp app;
    ASSERT_TRUE(app.InitInstance({}));

    QList<int> contexts;
    QStringList files;
    const QList<HelpTopic> topics = LoadHelpTopics();
    for (const HelpTopic& topic : topics) {
        contexts += topic.contexts;
        files << topic.fileName;
        EXPECT_NE(topic.title, "") << qPrintable(topic.fileName);
    }
    QList<int> named;
    for (const HelpContext context : kContexts)
        named << static_cast<int>(context);
    EXPECT_THAT(contexts, testing::UnorderedElementsAreArray(named));

    for (const HelpContext context : kContexts) {
        ShowHelpTopic(context);
        const auto claims = [&](const HelpTopic& topic) {
            return topic.contexts.contains(static_cast<int>(context));
        };
        const auto topic = std::ranges::find_if(topics, claims);
        ASSERT_NE(topic, topics.end()) << static_cast<int>(context);
        auto* page = FindWindow("help") ? FindWindow("help")->findChild<QTextBrowser*>("page") : nullptr;
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->toPlainText().section('\n', 0, 0), topic->title) << static_cast<int>(context);
    }
    auto& list = Child<QListWidget>(*FindWindow("help"), "topics");
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0) << "a title is cut off";
    CloseHelp();

    const QRegularExpression link(R"(\]\(([^)]*)\))");
    for (const HelpTopic& topic : topics) {
        for (const QRegularExpressionMatch& match : link.globalMatch(topic.markdown))
            EXPECT_TRUE(files.contains(match.captured(1))) << qPrintable(topic.fileName + match.captured());
    }
}

// A document on screen lays out all of a table again at each change, so the longest page, which is one table,
// must reach the page as a single change. Typing makes at most one topic current for each key. A search finds
// the topics whose pages, as the reader sees them, hold every word, lists those whose titles hold them first,
// and opens the first; when it finds none, the page says so rather than go on showing a hidden topic.
TEST(Help, ATopicIsOneChangeOfThePageAndASearchOpensOnlyTheFirstTopicFound)
{
    InstallDrive();
    AddHelpTopic(CommandReferenceTopic());
    const QList<HelpTopic> topics = LoadHelpTopics();
    ShowHelpContents();
    QWidget& help = *FindWindow("help");
    auto& list = Child<QListWidget>(help, "topics");
    auto& page = Child<QTextBrowser>(help, "page");
    auto& search = Child<QLineEdit>(help, "search");

    int changes = 0;
    QObject::connect(page.document(), &QTextDocument::contentsChange, [&] { ++changes; });
    list.setCurrentRow(static_cast<int>(topics.size()) - 1);
    EXPECT_LE(changes, 2) << "each is a layout of the whole table";
    ASSERT_EQ(page.toPlainText().section('\n', 0, 0), "Command reference");
    const QTextTable* table = nullptr;
    for (QTextFrame* frame : page.document()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), topics.back().markdown.count("\n|") - 1)
        << "every line but the rule under the heads";
    EXPECT_EQ(page.document()->begin().blockFormat().headingLevel(), 1);

    QStringList shown; // each topic as its page shows it
    for (int row = 0; row < topics.size(); ++row) {
        list.setCurrentRow(row);
        shown << page.toPlainText();
    }

    struct Search {
        const char* typed;
        const char* first; // the topic opened, or null for none
    };
    constexpr Search kSearches[] = {
        {"page down and page up", "Welcome to KORVA-VELMO"}, // the source has "**Page Down** and **Page Up**"
        {"images printing", "Printing Images"},
        {"diary", "The diary"}, // before Welcome, which mentions it
        {"keys.md", nullptr},   // a link's target, which the page does not show
        {"xylophone", nullptr},
    };
    for (const Search& row : kSearches) {
        SCOPED_TRACE(row.typed);
        ShowHelpContents();
        EXPECT_EQ(page.toPlainText().section('\n', 0, 0), topics.front().title);
        list.setCurrentRow(static_cast<int>(topics.size()) - 1);
        const QSignalSpy opened(&list, &QListWidget::currentItemChanged);
        for (const char key : std::string_view(row.typed)) {
            const qsizetype before = opened.count();
            changes = 0;
            QTest::keyClick(&search, key);
            EXPECT_LE(opened.count() - before, 1);
            EXPECT_LE(changes, 2);
        }

        const QStringList words = QString(row.typed).split(' ');
        const auto holds = [&](const QString& text) {
            return std::ranges::all_of(
                words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
        };
        QStringList found, titled;
        for (int topic = 0; topic < topics.size(); ++topic) {
            if (holds(shown[topic]))
                (holds(topics[topic].title) ? titled : found) << topics[topic].title;
        }
        found = titled + found;
        QStringList listed;
        for (int item = 0; item < list.count(); ++item) {
            if (!list.isRowHidden(item))
                listed << list.item(item)->text();
        }
        EXPECT_EQ(listed, found);
        if (row.first) {
            ASSERT_NE(list.currentItem(), nullptr);
            EXPECT_EQ(list.currentItem()->text(), QString(row.first));
            EXPECT_EQ(page.toPlainText().section('\n', 0, 0), QString(row.first));
        } else {
            EXPECT_EQ(list.currentItem(), nullptr);
            EXPECT_THAT(page.toPlainText().toStdString(), testing::StartsWith("No topic"));
        }
    }
    CloseHelp();
}

} // namespace korva::test
