// The main function of every test program: a sandbox, and an application on the offscreen platform.
#include "platform/leak_check.h"
#include "tests/support/testing.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const korva::test::Sandbox sandbox;
    const int status = [&] {
        const QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return RUN_ALL_TESTS();
    }();
    korva::CheckForLeaksNow();
    return status;
}
