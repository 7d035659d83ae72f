// What the help window costs: its longest topic opened, and a word typed into its search over all topics.
#include "app/shell/all_commands_dlg.h"
#include "bench/support/bench.h"
#include "platform/desktop/help.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace korva::bench {
namespace {

// Anything that a user waits for in the help, a page or a key, takes well under this.
constexpr double kLongestWait = 100; // milliseconds
constexpr int kSamples = 15;

QWidget& HelpWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto help = std::ranges::find(windows, QString("help"), &QWidget::objectName);
    if (help == windows.end())
        qFatal("The help window did not open");
    return **help;
}

// The median time of the work, with the page painted, after each preparation.
double PaintedMilliseconds(const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int sample = 0; sample < kSamples; ++sample) {
        prepare();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        work();
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return Median(times);
}

} // namespace

void RunComparisons()
{
    AddHelpTopic(CommandReferenceTopic());
    const QList<HelpTopic> topics = LoadHelpTopics();
    const auto longest =
        std::ranges::max_element(topics, {}, [](const HelpTopic& topic) { return topic.markdown.size(); });
    const int longestRow = static_cast<int>(longest - topics.begin());

    ShowHelpContents();
    QWidget& help = HelpWindow();
    auto& list = *help.findChild<QListWidget*>("topics");
    auto& search = *help.findChild<QLineEdit*>("search");

    // From the first topic, which is short, so that the page also gains its scroll bar.
    Report({"Help: open the longest topic, " + longest->title,
            PaintedMilliseconds([&] { list.setCurrentRow(0); }, [&] { list.setCurrentRow(longestRow); }),
            "the longest wait allowed", kLongestWait, "ms", 0.5});

    // From the longest topic, so that the first topic found is rendered anew. The old way opened every topic
    // that matched, the longest among them, at each key.
    constexpr char kWord[] = "diary";
    const double typing = PaintedMilliseconds(
        [&] {
            search.clear();
            list.setCurrentRow(longestRow);
        },
        [&] {
            for (const char key : std::string_view(kWord)) {
                QTest::keyClick(&search, key);
                QCoreApplication::processEvents();
            }
        });
    Report({QString("Help: search all %1 topics, a key of \"%2\"").arg(topics.size()).arg(kWord),
            typing / std::strlen(kWord), "the longest wait allowed", kLongestWait, "ms", 0.1});

    // The first key in a window that has just opened also reads every page as the reader sees it.
    QLineEdit* fresh = nullptr;
    const double firstKey = PaintedMilliseconds(
        [&] {
            CloseHelp();
            ShowHelpContents();
            fresh = HelpWindow().findChild<QLineEdit*>("search");
        },
        [&] { QTest::keyClick(fresh, kWord[0]); });
    Report({"Help: the first key of a search, reading every topic", firstKey, "the longest wait allowed",
            kLongestWait, "ms", 0.5});
}

} // namespace korva::bench
