// The information bar (client, library and file) and the status bar below it.
#pragma once

#include "app/commands/command_states.h"

#include <QDateTime>
#include <QTimer>

#include <array>
#include <functional>

class QLabel;
class QStatusBar;

namespace korva {

class StatusPanes : public QObject {
public:
    using Clock = std::function<QDateTime()>;

    // The date pane follows the clock's date, turning over at the start of each day. The clock gives local
    // time.
    StatusPanes(QStatusBar& infoBar, QStatusBar& statusBar, Clock clock = &QDateTime::currentDateTime);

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
    Clock clock_;
    QTimer frameTimer_;
    QTimer midnightTimer_;
    std::array<QLabel*, 7> panes_;
    QLabel* capsLock_;
    QLabel* numLock_;
};

} // namespace korva
