// The practice host, running beside a test.
#pragma once

#include "tests/sandbox/sandbox.h"

namespace korva::test {

// Installs drive C: if need be, and points its primary connection at the host.
class PracticeHost {
public:
    // The options are korva-host's, as in {"--summary-seconds", "0"}.
    explicit PracticeHost(const QStringList& options = {});

    quint16 Port() const { return port_; }

private:
    Process process_;
    quint16 port_;
};

} // namespace korva::test
