/*
 * Keeps one weak pointer to the main window and places other windows by it. Both shorter centring
 * functions go through CenterWindowOver, which picks a centre and then pushes the window's frame
 * back inside the available area of one screen.
 */
#include "platform/desktop/placement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace korva {
namespace {

QPointer<QWidget> mainWindow;

} // namespace

QWidget* MainWindow()
{
    return mainWindow;
}

void SetMainWindow(QWidget* window)
{
    mainWindow = window;
}

QWidget* LastActivePopup()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : MainWindow();
}

void CenterWindowOver(QWidget& window, const QWidget* reference)
{
    const bool shown = reference && reference->isVisible() && !reference->isMinimized();
    const QRect desktop = (shown ? reference : &window)->screen()->availableGeometry();
    QRect place = window.frameGeometry();
    place.moveCenter(shown ? reference->mapToGlobal(reference->rect().center()) : desktop.center());
    // Bottom is limited before top, and right before left, so a window larger than the desktop
    // keeps its top left corner in view and overflows below and to the right.
    place.moveBottom(std::min(place.bottom(), desktop.bottom()));
    place.moveTop(std::max(place.top(), desktop.top()));
    place.moveRight(std::min(place.right(), desktop.right()));
    place.moveLeft(std::max(place.left(), desktop.left()));
    window.move(place.topLeft());
}

void CenterOnMainWindow(QWidget& window)
{
    CenterWindowOver(window, MainWindow());
}

void CenterOnDesktop(QWidget& window)
{
    CenterWindowOver(window, nullptr);
}

} // namespace korva
