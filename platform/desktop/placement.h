// Finds the main window and centres other windows.
#pragma once

class QWidget;

namespace korva {

// Null before the main window exists, after it has gone, and in a program that has none.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// The open modal dialog, else the main window: the owner for a box that was given none.
QWidget* LastActivePopup();

// The window stays on the screen, and is centred on it when the reference is null or hidden.
void CenterWindowOver(QWidget& window, const QWidget* reference);
void CenterOnMainWindow(QWidget& window);
void CenterOnDesktop(QWidget& window);

} // namespace korva
