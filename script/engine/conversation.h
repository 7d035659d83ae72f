// What a running script has to do with the world: the link, what came from it, and the wish to end.
#pragma once

#include "script/engine/link.h"

#include <QPointer>
#include <QWidget>

namespace korva {

// The dial and logon scripts of one attempt share one, so neither a Stop nor a prompt of the network is lost
// between them.
struct Conversation {
    void Hear(QByteArrayView data)
    {
        constexpr qsizetype kMostKept = 64 * 1024;
        unheard = unheard.append(data).right(kMostKept);
    }

    bool IsAborted() const { return abortCode != ComCode::Ok; }

    Link* link = nullptr;
    QPointer<QWidget> owner;
    QByteArray unheard; // received, and not yet seen by any step
    ComCode abortCode = ComCode::Ok;
};

} // namespace korva
