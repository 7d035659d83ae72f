#include "app/shell/logoff_dlg.h"

#include "app/host/zel_com.h"
#include "app/support/events.h"
#include "platform/desktop/icons.h"

#include <QBoxLayout>
#include <QLabel>

namespace korva {
namespace {

struct UWM_LOGOFF {
    static constexpr int kType = 0x497;
};

constexpr int kIconSize = 48;
constexpr int kMargin = 20;
constexpr int kWidth = 320;

} // namespace

CLogoffDlg::CLogoffDlg(CZelCom& link, QWidget* owner)
    : Dialog("logoff", "KORVA-VELMO Logoff", owner), link_(link)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumWidth(kWidth);
    auto* icon = new QLabel;
    icon->setPixmap(LoadIcon("korva").pixmap(kIconSize));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(icon);
    layout->addWidget(new QLabel("Disconnecting ..."), 1);
    Post(*this, UWM_LOGOFF{});
}

void CLogoffDlg::customEvent(QEvent* event)
{
    if (As<UWM_LOGOFF>(event))
        OnLogoff();
}

void CLogoffDlg::OnLogoff()
{
    if (link_.IsConnected())
        link_.Hangup();
    accept();
}

} // namespace korva
