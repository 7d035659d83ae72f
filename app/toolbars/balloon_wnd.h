// The small label below the pointer that names a toolbar button.
#pragma once

#include "app/commands/command.h"

#include <QLabel>

namespace korva {

class CBalloonWnd : public QLabel {
public:
    static constexpr int kHelpOff = -1;

    explicit CBalloonWnd(QWidget& frame);

    // Milliseconds for which the pointer must rest on a button; negative for no button help.
    int Delay() const { return delay_; }
    // False when the delay could not be stored. It holds for this run even so.
    bool SetDelay(int milliseconds);

    // Points are in the frame's coordinates.
    void Show(Command command, QPoint pointer);
    void StayBelow(QPoint pointer);

    // From the first balloon until Leave, further buttons are named without a delay.
    bool InHelpMode() const { return helpMode_; }
    void Leave();

private:
    void MoveBelow(QPoint pointer);

    int delay_;
    bool helpMode_ = false;
};

} // namespace korva
