#include "app/shell/status_panes.h"

#include "platform/desktop/dialog.h"
#include "platform/desktop/x11.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

namespace korva {
namespace {

constexpr int kPadding = 6;
constexpr std::chrono::milliseconds kDisplayFrame(16);
constexpr std::chrono::minutes kLookAgain(1);

// Where the clocks go forward at midnight (Santiago, Beirut, Cairo) the day begins at 01:00, and 00:00 of it
// is no time at all. Where a whole day was skipped (Apia went from 2011-12-29 to 2011-12-31) that day has no
// start, and the date turns at the start of the day after it. No zone has skipped more than one day.
QDateTime StartOfNextDay(QDate today)
{
    const QDateTime tomorrow = today.addDays(1).startOfDay();
    return tomorrow.isValid() ? tomorrow : today.addDays(2).startOfDay();
}

struct PaneInfo {
    const char* name;
    const char* prefix;
};

// By Pane.
constexpr PaneInfo kStatusPaneTable[] = {
    {"clientPane", "Client:  "},
    {"libraryPane", "Lib/File:  "},
    {"messagePane", ""},
    {"recordingPane", "REC"},
    {"diaryPane", "Diary"},
    {"carrierPane", "CD"},
    {"datePane", ""},
};

std::size_t Index(Pane pane)
{
    return static_cast<std::size_t>(pane);
}

QLabel* MakePane(const char* name)
{
    auto* pane = Named<QLabel>(name);
    pane->setTextFormat(Qt::PlainText);
    pane->setContentsMargins(kPadding, 0, kPadding, 0);
    return pane;
}

// While it is frozen, changes to its panes cost neither layout nor painting.
void Freeze(QStatusBar& bar, bool frozen)
{
    bar.setUpdatesEnabled(!frozen);
    bar.layout()->setEnabled(!frozen);
    bar.layout()->activate();
}

// Keeps its width while it is empty.
void AddIndicator(QStatusBar& bar, QLabel* pane, const char* text)
{
    pane->setText(text);
    pane->setFrameStyle(QFrame::StyledPanel);
    pane->setFixedWidth(pane->sizeHint().width());
    pane->clear();
    bar.addPermanentWidget(pane);
}

// Takes its share of the bar however long its text is.
void AddStretching(QStatusBar& bar, QLabel* pane)
{
    pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar.addWidget(pane, 1);
}

} // namespace

StatusPanes::StatusPanes(QStatusBar& infoBar, QStatusBar& statusBar, Clock clock)
    : statusBar_(statusBar),
      clock_(std::move(clock)),
      capsLock_(MakePane("capsLockPane")),
      numLock_(MakePane("numLockPane"))
{
    for (std::size_t index = 0; index < panes_.size(); ++index)
        panes_[index] = MakePane(kStatusPaneTable[index].name);

    frameTimer_.setSingleShot(true);
    frameTimer_.setInterval(kDisplayFrame);
    frameTimer_.callOnTimeout(this, [this] { Freeze(statusBar_, false); });
    midnightTimer_.setSingleShot(true);
    midnightTimer_.setTimerType(Qt::PreciseTimer);
    midnightTimer_.callOnTimeout(this, &StatusPanes::UpdateDatePane);

    infoBar.setSizeGripEnabled(false);
    for (const Pane pane : {Pane::Client, Pane::LibraryFile}) {
        AddStretching(infoBar, panes_[Index(pane)]);
        SetPaneText(pane, {});
    }
    AddStretching(statusBar, panes_[Index(Pane::Message)]);
    AddIndicator(statusBar, capsLock_, "CAP");
    AddIndicator(statusBar, numLock_, "NUM");
    for (const Pane pane : {Pane::Recording, Pane::Diary, Pane::Carrier})
        AddIndicator(statusBar, panes_[Index(pane)], kStatusPaneTable[Index(pane)].prefix);
    statusBar.addPermanentWidget(panes_[Index(Pane::Date)]);

    UpdateDatePane();
    qApp->installEventFilter(this);
}

void StatusPanes::SetPaneText(Pane pane, const QString& text)
{
    if (pane == Pane::Message)
        LimitRepaints();
    panes_[Index(pane)]->setText(kStatusPaneTable[Index(pane)].prefix + text);
}

// In a burst of screens the message changes twice with each, far more often than anyone could see.
void StatusPanes::LimitRepaints()
{
    if (frameTimer_.isActive())
        Freeze(statusBar_, true);
    else
        frameTimer_.start();
}

void StatusPanes::ShowIndicator(Pane pane, bool on)
{
    panes_[Index(pane)]->setText(on ? kStatusPaneTable[Index(pane)].prefix : "");
}

// Also at midnight, so that a client left running overnight shows the new day.
void StatusPanes::UpdateDatePane()
{
    const QDateTime now = clock_();
    SetPaneText(Pane::Date, now.date().toString("dddd, MMMM dd, yyyy"));
    const QDateTime tomorrow = StartOfNextDay(now.date());
    const qint64 wait = now.isValid() && tomorrow.isValid() ? now.msecsTo(tomorrow) : 0;
    // A clock that gives no such time is asked again a little later, never at once.
    midnightTimer_.start(wait > 0 ? std::chrono::milliseconds(wait) : kLookAgain);
}

// The lock keys are read when they may have changed, so that an idle client has no timer running.
bool StatusPanes::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::ApplicationStateChange) {
        UpdateLockKeys();
        UpdateDatePane();
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock)
            UpdateLockKeys();
    }
    return false;
}

void StatusPanes::UpdateLockKeys()
{
    const LockKeys keys = ReadLockKeys();
    capsLock_->setText(keys.capsLock ? "CAP" : "");
    numLock_->setText(keys.numLock ? "NUM" : "");
}

} // namespace korva
