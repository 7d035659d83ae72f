// Shows the clients, and answers the main program with the one that is chosen.
#pragma once

#include "clientck/selection/caller.h"
#include "clientck/selection/client_list.h"
#include "platform/desktop/dialog.h"

namespace korva {

class ClientSelectDialog : public Dialog {
public:
    ClientSelectDialog(const Profile& settings, Caller& caller);

    void accept() override;
    void reject() override;

private:
    Caller& caller_;
    ClientList clients_;
    QTreeWidget* list_;
};

} // namespace korva
