// The guide, as the running client has it.
#include "platform/desktop/help.h"

#include "app/shell/research_app.h"
#include "tests/sandbox/desktop.h"
#include "tests/support/testing.h"

#include <QRegularExpression>

namespace korva::test {

TEST(Help, HasOneTopicForEachContextAndNoLinkThatLeadsNowhere)
{
    constexpr int kContexts[] = {273,  274,  275,  280,  288,  341,  368,  385,  386,  387,  388,  389,
                                 390,  391,  392,  393,  400,  407,  408,  409,  880,  885,  1077, 1108,
                                 1344, 1408, 1552, 1568, 1584, 1600, 1616, 1687, 1688, 1800, 1872, 1904};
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
    EXPECT_THAT(contexts, testing::UnorderedElementsAreArray(kContexts));

    const QRegularExpression link(R"(\]\(([^)]*)\))");
    for (const HelpTopic& topic : topics) {
        for (const QRegularExpressionMatch& match : link.globalMatch(topic.markdown))
            EXPECT_TRUE(files.contains(match.captured(1))) << qPrintable(topic.fileName + match.captured());
    }
}

} // namespace korva::test
