// The KORVA-VELMO research client.
#include "app/shell/research_app.h"
#include "platform/desktop/x11.h"
#include "platform/leak_check.h"

#include <QApplication>

namespace {

// Long enough for a program to open its first window and for that to settle, short enough for nobody to
// wonder why the client has not ended.
constexpr auto kMostWaitForOtherPrograms = std::chrono::seconds(5);

} // namespace

int main(int argc, char** argv)
{
    const int status = [&] {
        const QApplication application(argc, argv);
        int result = EXIT_FAILURE;
        {
            korva::CResearchApp client;
            if (client.InitInstance(QApplication::arguments().mid(1)))
                result = QApplication::exec();
        }
        // Signing off may have started a program just now, whose first window is to open hidden or
        // minimized. The client's own windows are gone by now.
        korva::FinishShowingWindows(kMostWaitForOtherPrograms);
        return result;
    }();
    korva::CheckForLeaksNow();
    return status;
}
