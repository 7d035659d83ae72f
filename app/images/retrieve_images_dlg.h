// Shows how much of an image has arrived and what is being done with it, and lets the user cancel.
#pragma once

#include "app/host/session_sink.h"
#include "platform/desktop/dialog.h"

#include <functional>

class QLabel;
class QProgressBar;

namespace korva {

class ImageReceiver;

// Open for as long as it lives. It is modal, but runs no loop of its own, so it can go at any moment.
class CRetrieveImagesDlg : public Dialog, public RetrievalProgress {
public:
    explicit CRetrieveImagesDlg(ImageReceiver& receiver);
    ~CRetrieveImagesDlg() override;

    // Null while no retrieval is on.
    static CRetrieveImagesDlg* Current();
    // Calls back at once when no retrieval is on, and never after the context has gone.
    static void WhenClosed(QObject& context, const std::function<void()>& callback);

    void SetProgress(int percent, qint64 received, qint64 total) override;
    void SetStatusText(const QString& text) override;
    // The step cannot be cancelled. An empty title leaves the old one.
    void ShowStep(const QString& title, const QString& text);

    void accept() override {}
    // The dialog stays until the host has stopped.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTitle(const QString& title);
    void ShowGauge(bool shown);
    void HideMainWindow(bool hidden);

    ImageReceiver& receiver_;
    QLabel* text_;
    QProgressBar* gauge_;
    QPushButton* cancel_;
    bool mainWindowHidden_ = false;
};

} // namespace korva
