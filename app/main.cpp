// The KORVA-VELMO research client.
#include "app/shell/research_app.h"
#include "platform/leak_check.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const int status = [&] {
        const QApplication application(argc, argv);
        korva::CResearchApp client;
        return client.InitInstance(QApplication::arguments().mid(1)) ? QApplication::exec() : EXIT_FAILURE;
    }();
    korva::CheckForLeaksNow();
    return status;
}
