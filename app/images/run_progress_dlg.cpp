/*
 * Keeps a modal progress box up to date from inside the loop that does the work. The loop calls
 * Step before an item; Step sets the gauge, lets waiting events through and tells whether to go
 * on. Cancel merely sets a flag that Step reads, so a run stops between items and not within one.
 */
#include "app/images/run_progress_dlg.h"

#include "app/images/image_preferences.h"
#include "app/support/messages.h"
#include "platform/desktop/placement.h"
#include "platform/pump.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

namespace korva {

RunProgressDlg::RunProgressDlg(const QString& name, const QString& title, const QString& text)
    : Dialog(name, title, MainWindow()),
      text_(Named<QLabel>("text", text)),
      gauge_(Named<QProgressBar>("gauge"))
{
    constexpr int kWidthInCharacters = 50;
    setModal(true);
    text_->setTextFormat(Qt::PlainText);
    gauge_->setMinimumWidth(kWidthInCharacters * fontMetrics().averageCharWidth());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(gauge_);
    layout->addWidget(MakeButtons(HelpContext::None, QDialogButtonBox::Cancel));
}

bool RunProgressDlg::Step(qsizetype position, qsizetype count)
{
    // Once cancelled, the box must not be shown again by the code below.
    if (cancelled_)
        return false;
    gauge_->setFormat(FormatText(Text::ImageOfTotal, position, count));
    // Multiplied before dividing: 1 of 3 gives 100 / 3 = 33, where 1 / 3 would give 0. The count
    // must not be zero.
    gauge_->setValue(static_cast<int>(position * 100 / count));
    if (!isVisible()) {
        // Otherwise it would stay blank for the whole of the first step.
        constexpr std::chrono::milliseconds kPatience(500);
        show();
        PumpUntil([this] { return windowHandle()->isExposed(); }, kPatience);
    }
    PumpPending();
    repaint();
    // Read again, because the events just dispatched may have included Cancel.
    return !cancelled_;
}

void RunProgressDlg::reject()
{
    cancelled_ = true;
    Dialog::reject();
}

void RunProgressDlg::SetText(const QString& text)
{
    text_->setText(text);
}

CSaveImageProgressDlg::CSaveImageProgressDlg()
    : RunProgressDlg("saveImageProgress", "Save Image", "Saving Image(s).  Please wait...")
{
}

bool CSaveImageProgressDlg::Step(const QString& fileName, qsizetype position, qsizetype count)
{
    // Set before the base step, which does the painting.
    SetText(FormatText(Text::SavingFile, fileName));
    return RunProgressDlg::Step(position, count);
}

CPrintImageProgressDlg::CPrintImageProgressDlg()
    : RunProgressDlg("printImageProgress", "Print Image", "Printing Image(s).   Please wait...")
{
}

CPrintImageProgressDlg::~CPrintImageProgressDlg()
{
    if (!IsCancelled() && ImagePrefs().SoundPrtDone)
        Beep();
}

} // namespace korva
