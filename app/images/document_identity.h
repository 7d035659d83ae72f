// Tells from a screen's header whether the user is still at the document whose images are open.
#pragma once

#include "app/host/host_records.h"

namespace korva {

class DocumentIdentity {
public:
    DocumentIdentity() = default;
    // Of the screen on which an image arrived.
    explicit DocumentIdentity(const OlsInfo& header);

    bool IsSameDocument(const OlsInfo& header) const;
    // What the session log is told when the screen leaves the document; empty when it does not. A screen that
    // only interrupts a document, such as a step of a delivery, may be in another state.
    QString ReasonToLeave(const OlsInfo& header, bool interrupting) const;

private:
    QString imageCms_;
    QString imageDb_;
    QString imageDoc_;
};

} // namespace korva
