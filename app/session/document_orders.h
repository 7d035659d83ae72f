// Orders documents, and with Fast Print answers the host's delivery screens from the user's preferences.
#pragma once

#include "app/session/session.h"

namespace korva {

class DocumentOrders {
public:
    explicit DocumentOrders(Session& session) : session_(session) {}

    // Command::PrintAllDocuments or Command::PrintCurrentDocument.
    void Order(Command command);
    // For every screen: any that Fast Print does not answer ends it.
    void OnNewScreen();
    // The host asks for the delivery option once in each research session.
    void ForgetDeliveryOption() { optionChosen_ = false; }

private:
    // Sends the command with the answers to that screen and to those after it. False when it has none.
    bool FastDocPrint(ScreenType from, const QString& command = {});

    Session& session_;
    bool answering_ = false;
    bool optionChosen_ = false;
};

} // namespace korva
