// The main function of every test program: a sandbox, and an application on the offscreen platform.
#include "tests/support/testing.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const korva::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
