// The main frame, as the DDE server sees it.
#pragma once

#include <QString>

namespace korva {

class CChildFrame;

class DdeFrame {
public:
    // Null while there is none.
    virtual CChildFrame* SessionWindow() const = 0;
    // For the next Sign On.
    virtual void SetDdeSignOnIds(const QString& logonId, const QString& clientId) = 0;
    virtual void SetDotId(const QString& dotId) = 0;

protected:
    ~DdeFrame() = default;
};

} // namespace korva
