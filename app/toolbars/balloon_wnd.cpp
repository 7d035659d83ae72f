/*
 * Shows a button's help text as a label inside the frame and remembers whether help mode is on.
 * Show turns that mode on and Leave turns it off, while a plain hide() leaves it as it was.
 */
#include "app/toolbars/balloon_wnd.h"

#include "app/support/settings.h"
#include "app/toolbars/button_table.h"

#include <QToolTip>

namespace korva {
namespace {

constexpr char kSection[] = "Toolbar";
constexpr char kDelayKey[] = "TimerInterval";
constexpr int kFontPoints = 10;
constexpr int kTextMargin = 2;
constexpr int kPointerHeight = 18;
constexpr int kRightMargin = 3;

} // namespace

CBalloonWnd::CBalloonWnd(QWidget& frame) : QLabel(&frame), delay_(UserIni().Int(kSection, kDelayKey))
{
    setObjectName("balloon");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setFont(QFont("Arial", kFontPoints));
    setFrameShape(Box);
    setMargin(kTextMargin);
    setPalette(QToolTip::palette());
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    hide();
}

bool CBalloonWnd::SetDelay(int milliseconds)
{
    delay_ = milliseconds;
    return UserIni().WriteInt(kSection, kDelayKey, milliseconds);
}

void CBalloonWnd::Show(Command command, QPoint pointer)
{
    setText(ButtonHelpText(command));
    // A command without text hides the balloon but doesn't change the help mode.
    if (text().isEmpty())
        return hide();
    adjustSize();
    MoveBelow(pointer);
    raise();
    show();
    helpMode_ = true;
}

void CBalloonWnd::StayBelow(QPoint pointer)
{
    if (geometry().contains(pointer))
        MoveBelow(pointer);
}

void CBalloonWnd::Leave()
{
    hide();
    helpMode_ = false;
}

void CBalloonWnd::MoveBelow(QPoint pointer)
{
    // In a frame 800 wide, a balloon 100 wide starts at 697 at most. If it is wider than the
    // frame, its left edge stays at 0 and its right end is cut off.
    const int left = std::min(pointer.x(), parentWidget()->width() - kRightMargin - width());
    move(std::max(left, 0), pointer.y() + kPointerHeight);
}

} // namespace korva
