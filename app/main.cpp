// The KORVA-VELMO research client.
#include "app/shell/research_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    korva::CResearchApp client;
    return client.InitInstance(QApplication::arguments().mid(1)) ? QApplication::exec() : EXIT_FAILURE;
}
