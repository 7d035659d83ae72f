// Answers the host's screens on the user's behalf: from the preferences, or for another program's jobs.
#pragma once

#include "app/session/dde_jobs.h"
#include "app/session/document_orders.h"

class QDialog;

namespace korva {

class ScreenAnswers {
public:
    ScreenAnswers(Session& session, DdeJobs& jobs, DocumentOrders& orders);

    // Acts on the screen that has just been classified. May run a dialog.
    void AnswerScreen();

private:
    void OnIdScreen();
    void OnClientScreen();
    void OnResumeResearch();
    void OnPricingScreen();
    // Null for a screen that is left to the user.
    const char* JobAnswer(ScreenType type) const;

    void PerformLogonToOLS();
    void SendJobId();
    void SendDdeId();
    void SendStoredId();
    void SendChosenId();
    void PricingOptions(bool useSaved);

    Session& session_;
    DdeJobs& jobs_;
    PendingJobs& pending_;
    DocumentOrders& orders_;
    QDialog* idDialog_ = nullptr;
};

} // namespace korva
