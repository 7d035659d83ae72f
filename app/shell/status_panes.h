// The information bar (client, library and file) and the status bar below it.
#pragma once

#include "app/commands/command_states.h"

#include <QTimer>

#include <array>

class QLabel;
class QStatusBar;

namespace korva {

class StatusPanes : public QObject {
public:
    StatusPanes(QStatusBar& infoBar, QStatusBar& statusBar);

    // Shows the pane's prefix, then the text.
    void SetPaneText(Pane pane, const QString& text);
    // Shows the prefix alone, or nothing.
    void ShowIndicator(Pane pane, bool on);
    void UpdateDatePane();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateLockKeys();
    void LimitRepaints();

    QStatusBar& statusBar_;
    QTimer frameTimer_;
    std::array<QLabel*, 7> panes_;
    QLabel* capsLock_;
    QLabel* numLock_;
};

} // namespace korva
