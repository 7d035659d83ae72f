// Offers the DDE service KORVA, topic System, on the session bus.
#pragma once

#include "app/dde/dde_frame.h"

#include <memory>

class QObject;

namespace korva {

// A failure is reported once, and the client then runs without DDE.
class DdeServer {
public:
    DdeServer();
    ~DdeServer();

    void DdeKorvaInitialize();
    // The frame must last until the service is unregistered.
    void DdeKorvaRegister(DdeFrame& frame);
    void DdeKorvaUnregister();
    void DdeKorvaUninitialize();

private:
    bool initialized_ = false;
    std::unique_ptr<QObject> topic_;
};

} // namespace korva
