/*
 * Shows a picture centred on the desktop and lets it remove itself. Splash holds the window
 * through a QPointer, which turns null when the window is deleted, so Close and IsShown also work
 * after it has gone.
 */
#include "app/shell/splash_wnd.h"

#include "platform/desktop/placement.h"
#include "platform/installation.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

namespace korva {
namespace {

constexpr QSize kSize(640, 480);
constexpr std::chrono::seconds kLifetime(3);

class CSplashWnd : public QWidget {
public:
    CSplashWnd() : QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
    {
        setObjectName("splash");
        setWindowTitle("Splash");
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFixedSize(kSize);
        CenterOnDesktop(*this);
        QTimer::singleShot(kLifetime, this, &QWidget::close);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QSvgRenderer(InstalledData("icons/splash.svg")).render(&painter);
    }

    bool event(QEvent* event) override
    {
        // WindowBlocked arrives when a modal dialog opens. The window is hidden at once but
        // deleted later, because it is still needed for QWidget::event below.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowBlocked) {
            hide();
            deleteLater();
        }
        return QWidget::event(event);
    }
};

} // namespace

void Splash::Show()
{
    Close();
    window_ = new CSplashWnd;
    window_->show();
}

void Splash::Close()
{
    delete window_;
}

} // namespace korva
