// The guide, as the running client has it.
#include "platform/desktop/help.h"

#include "app/shell/research_app.h"
#include "tests/sandbox/desktop.h"
#include "tests/support/testing.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>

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

} // namespace korva::test
