// The client validation program: lets the user pick the client that the host bills.
#include "clientck/selection/client_validation_app.h"
#include "platform/desktop/icons.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setWindowIcon(korva::LoadIcon("korva"));
    return korva::ClientValidationApp().InitInstance(QApplication::arguments().mid(1)) ? EXIT_SUCCESS
                                                                                       : EXIT_FAILURE;
}
