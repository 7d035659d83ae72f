// The session window, as its images see it.
#pragma once

#include "app/host/session_sink.h"

class QMdiSubWindow;

namespace korva {

class ImageOwner {
public:
    // Is also the window's id in the command states.
    virtual QMdiSubWindow& SubWindow() = 0;
    // What an activated image window binds the stream to, and where it forwards research commands.
    virtual SessionSink& Sink() = 0;
    virtual CommandTarget& Commands() = 0;

    // Of the current screen; every field is absent when it had no header.
    virtual const OlsInfo& Header() const = 0;
    // Sends with the chaining request.
    virtual void RequestImages(const QString& command) = 0;
    virtual void SetChainedCommand() = 0;
    // Whether a DDE sign-off or job is in progress, so that nobody is there to answer a question.
    virtual bool IsUnattended() const = 0;

protected:
    ~ImageOwner() = default;
};

} // namespace korva
