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
// must reach the page as a single change. Typing makes at most one topic current for each key, the first that
// has the words.
TEST(Help, ATopicIsOneChangeOfThePageAndASearchOpensOnlyTheFirstTopicFound)
{
    InstallDrive();
    AddHelpTopic(CommandReferenceTopic());
    const QList<HelpTopic> topics = LoadHelpTopics();
    ShowHelpContents();
    QWidget& help = *FindWindow("help");
    auto& list = Child<QListWidget>(help, "topics");
    auto& page = Child<QTextBrowser>(help, "page");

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

    list.setCurrentRow(static_cast<int>(topics.size()) - 1);
    const QSignalSpy opened(&list, &QListWidget::currentRowChanged);
    auto& search = Child<QLineEdit>(help, "search");
    QTest::keyClicks(&search, "diary");
    EXPECT_LE(opened.count(), 5);
    QStringList shown, found;
    for (int row = 0; row < list.count(); ++row) {
        if (!list.isRowHidden(row))
            shown << topics[row].title;
        if (topics[row].markdown.contains("diary", Qt::CaseInsensitive))
            found << topics[row].title;
    }
    EXPECT_EQ(shown, found);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(list.currentItem()->text(), found.first());
    EXPECT_EQ(page.toPlainText().section('\n', 0, 0), found.first());
    CloseHelp();
}

} // namespace korva::test
