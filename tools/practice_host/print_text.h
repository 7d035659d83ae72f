// Lays out ordered documents as print text, in the pages that the document formatter knows.
#pragma once

#include "tools/practice_host/content.h"

#include <QByteArrayList>

namespace korva::host {

struct Order {
    QList<const Document*> documents;
    bool citationsOnly = false;
};

// Ready to be sent, each after the client has acknowledged the one before.
QByteArrayList PrintPieces(const QList<Order>& orders);

} // namespace korva::host
