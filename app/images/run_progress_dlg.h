// Shows how far a save or print run has come, and keeps the user from everything but cancelling it.
#pragma once

#include "platform/desktop/dialog.h"

class QLabel;
class QProgressBar;

namespace korva {

// Opens at the first step.
class RunProgressDlg : public Dialog {
public:
    // Dispatches the pending events, so anything may have gone when it returns. False after Cancel.
    bool Step(qsizetype position, qsizetype count);

    void accept() override {}
    void reject() override;

protected:
    RunProgressDlg(const QString& name, const QString& title, const QString& text);

    void SetText(const QString& text);
    bool IsCancelled() const { return cancelled_; }

private:
    QLabel* text_;
    QProgressBar* gauge_;
    bool cancelled_ = false;
};

class CSaveImageProgressDlg : public RunProgressDlg {
public:
    CSaveImageProgressDlg();

    bool Step(const QString& fileName, qsizetype position, qsizetype count);
};

class CPrintImageProgressDlg : public RunProgressDlg {
public:
    CPrintImageProgressDlg();
    ~CPrintImageProgressDlg() override;
};

} // namespace korva
