// The "Sign On" dialog, which shows how far the dial and the logon have come. Its owner is disabled
// meanwhile.
#pragma once

#include "include/dialview.h"
#include "platform/desktop/dialog.h"
#include "platform/profile.h"
#include "script/view/device_row.h"
#include "script/view/received_text.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace korva {

class ProgressDialog : public Dialog {
public:
    // Unless brief, it also shows the received text, in the font that comprefs.ini names.
    ProgressDialog(bool brief, QWidget* owner, const Profile& comprefs);

    void Start();
    void End();

    // Updates are ignored until a phase has begun.
    void BeginPhase(UiPhase phase);
    void Update(Progress code, ProgressValue value);
    void ShowName(UiText which, const QString& name);
    void ShowReceived(const QByteArray& text);

    // Escape does not stop the attempt: only Stop and Close do.
    void reject() override {}

private:
    // Only asks the engine to stop, which then ends the dialog.
    void Stop();
    void closeEvent(QCloseEvent* event) override;
    void Place() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Beat();

    QPointer<QWidget> owner_;
    QPointer<QWidget> ownerFocus_;
    DeviceRow* devices_ = Named<DeviceRow>("devices");
    QLabel* status_ = Named<QLabel>("status");
    QLabel* modemName_ = Named<QLabel>("modemName");
    QLabel* networkName_ = Named<QLabel>("networkName");
    TextLog* connectionData_ = nullptr;
    QPushButton* stop_ = Named<QPushButton>("stop", "&Stop");
    bool ready_ = false;
    bool dialed_ = false; // a manual relogon has no dial phase, and shows fewer devices
    QElapsedTimer sinceHeartbeat_;
};

// Makes the dialog.
KORVA_EXPORT ProgressDialog* GRAPHICDLGPROC(bool brief, QWidget* owner, const Profile& comprefs);

} // namespace korva
