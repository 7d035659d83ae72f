/*
 * Shows how the retrieval of images is going and lets the user cancel it. The constructor
 * registers the dialog with the receiver and as the current one, and the destructor undoes both
 * and announces a cancellation or beeps if so set. In between, SetProgress and SetStatusText show
 * the gauge and enable Cancel, while ShowStep hides the one and disables the other. Once the
 * receiver is cancelled, the first two do nothing, so late progress cannot enable Cancel again.
 */
#include "app/images/retrieve_images_dlg.h"

#include "app/host/image_receiver.h"
#include "app/images/image_notices.h"
#include "app/support/messages.h"
#include "platform/desktop/placement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace korva {
namespace {

constexpr char kStatusText[] = "Retrieving Image(s) .  Please wait . . .";
constexpr int kWidthInCharacters = 60;
// What the title bar needs beside its text: the icon and the three buttons.
constexpr int kTitleButtonsInCharacters = 16;

// The destructor clears this without asking whose it is, so only one dialog may exist at a time.
CRetrieveImagesDlg* current = nullptr;

} // namespace

CRetrieveImagesDlg::CRetrieveImagesDlg(ImageReceiver& receiver)
    : Dialog("retrieveImages", "Retrieving Image(s)", MainWindow()),
      receiver_(receiver),
      text_(Named<QLabel>("text", kStatusText)),
      gauge_(Named<QProgressBar>("gauge"))
{
    // An ordinary window, because only those can be minimized and found again on the task bar.
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    gauge_->setMinimumWidth(kWidthInCharacters * fontMetrics().averageCharWidth());
    gauge_->setValue(0);
    gauge_->setFormat({});
    QSizePolicy keepingRoom = gauge_->sizePolicy();
    // Keeps the layout from jumping when ShowGauge hides the gauge.
    keepingRoom.setRetainSizeWhenHidden(true);
    gauge_->setSizePolicy(keepingRoom);

    QDialogButtonBox* buttons = MakeButtons(HelpContext::None, QDialogButtonBox::Cancel);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    // An auto-default button takes Enter as a press while it has the focus, and ShowGauge gives it
    // the focus.
    cancel_->setAutoDefault(false);
    cancel_->setToolTip(LoadText(Text::CancelTheDownload));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(gauge_);
    layout->addWidget(buttons);

    current = this;
    receiver_.SetProgressDisplay(this);
    show();
}

CRetrieveImagesDlg::~CRetrieveImagesDlg()
{
    // Cleared before the signal below, so that its receivers find no current dialog.
    current = nullptr;
    receiver_.SetProgressDisplay(nullptr);
    // Brings the main window back if the dialog ends while minimized.
    HideMainWindow(false);
    if (receiver_.IsCancelled())
        emit ImageNotices::Instance().RetrievalCancelled();
    else if (ImagePrefs().SoundRetrDone)
        Beep();
}

CRetrieveImagesDlg* CRetrieveImagesDlg::Current()
{
    return current;
}

// Runs the callback at once if no dialog is current. Otherwise it waits for the destruction and
// asks again, since another dialog may have opened before the queued call arrives. If the context
// is destroyed first, the callback is dropped.
void CRetrieveImagesDlg::WhenClosed(QObject& context, const std::function<void()>& callback)
{
    if (!current)
        return callback();
    connect(
        current, &QObject::destroyed, &context, [&context, callback] { WhenClosed(context, callback); },
        Qt::QueuedConnection);
}

void CRetrieveImagesDlg::SetProgress(int percent, qint64, qint64 total)
{
    if (receiver_.IsCancelled())
        return;
    ShowGauge(true);
    // 40 percent of 51200 reads "40 % of 50K". A total of 0 leaves the gauge without text.
    gauge_->setFormat(total != 0 ? Format("%lu %% of %luK", percent, total / 1024) : QString());
    gauge_->setValue(percent);
}

void CRetrieveImagesDlg::SetStatusText(const QString& text)
{
    if (receiver_.IsCancelled())
        return;
    ShowGauge(true);
    SetTitle(text);
}

void CRetrieveImagesDlg::ShowStep(const QString& title, const QString& text)
{
    ShowGauge(false);
    if (!title.isEmpty())
        SetTitle(title);
    text_->setText(text);
    // Paints at once instead of waiting for the event loop.
    repaint();
}

// Esc and the close box of a Qt dialog lead here too. The base class is not called, so the dialog
// stays up after a cancellation, and with the button disabled a second attempt returns early.
void CRetrieveImagesDlg::reject()
{
    if (!cancel_->isEnabled())
        return;
    receiver_.Cancel();
    ShowGauge(false);
    text_->setText(LoadText(Text::CancelInProgress));
}

void CRetrieveImagesDlg::changeEvent(QEvent* event)
{
    Dialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        HideMainWindow(isMinimized());
}

// The title names the image that is coming, so the dialog grows until the window manager need not shorten it.
// It never shrinks, so that it stays put while the images of a run come in.
void CRetrieveImagesDlg::SetTitle(const QString& title)
{
    setWindowTitle(title);
    QFont bold = font();
    bold.setBold(true);
    // A title 300 wide, with characters averaging 7, asks for 300 + 16 * 7 = 412, so a dialog 400
    // wide grows to that if the screen has room.
    const int wanted = QFontMetrics(bold).horizontalAdvance(title) +
                       kTitleButtonsInCharacters * fontMetrics().averageCharWidth();
    const int room = std::min(wanted, screen()->availableGeometry().width());
    if (room <= width())
        return;
    // Raising the minimum widens the dialog now and also keeps the user from narrowing it again.
    setMinimumWidth(room);
    if (isVisible())
        CenterOnMainWindow(*this);
}

void CRetrieveImagesDlg::ShowGauge(bool shown)
{
    gauge_->setVisible(shown);
    cancel_->setEnabled(shown);
    // Hiding leaves the text alone, so ShowStep and reject() set their own after calling this. A
    // disabled button loses the focus, which is why showing gives it back.
    if (shown) {
        text_->setText(kStatusText);
        cancel_->setFocus();
    }
}

void CRetrieveImagesDlg::HideMainWindow(bool hidden)
{
    QWidget* frame = MainWindow();
    // Returns when nothing changes, so the destructor's call has no effect unless the main window
    // was hidden from here.
    if (std::exchange(mainWindowHidden_, hidden) == hidden || !frame)
        return;
    frame->setHidden(hidden);
    const auto* area = frame->findChild<QMdiArea*>();
    if (!hidden && area && area->currentSubWindow())
        Post(*area->currentSubWindow(), UWM_SETFOCUSCHILD{});
}

} // namespace korva
