// The peer of the start-up benchmark: an empty Qt main window with an MDI area.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.resize(1060, 740);
    window.show();
    return QApplication::exec();
}
