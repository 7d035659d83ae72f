// One run of the client validation program.
#pragma once

#include "clientck/selection/caller.h"

namespace korva {

class ClientValidationApp {
public:
    // Returns when the user has chosen. False when the list could not even be shown.
    bool InitInstance(const QStringList& arguments);

private:
    Caller caller_;
};

} // namespace korva
