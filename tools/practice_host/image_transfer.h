// Sends a document's drawing sheets as image frames, each when the client has answered the one before.
#pragma once

#include "tools/practice_host/content.h"

#include <QSet>

namespace korva::host {

// Each operation gives the bytes to send.
class ImageTransfer {
public:
    // ".gi", ".gia", ".ni", ".pi" or "=n". The client may add a colon and the number of the sheet in view.
    static bool IsRequest(const QString& command);

    // The sheets follow those that are waiting already.
    void Request(const QString& command, const Document& document);
    bool IsActive() const { return !waiting_.isEmpty(); }
    void Stop() { waiting_.clear(); }

    // Begins the first sheet that waits.
    QByteArray Start();
    // Empty when the last sheet is through, or the client has stopped the transfer.
    QByteArray Answer(const QString& reply);

private:
    // The number may be one that the document does not have.
    using Sheet = std::pair<const Document*, int>;

    QByteArray BeginWithCode(int code);
    QByteArray BeginWithData();

    QList<Sheet> waiting_;
    QByteArrayList frames_; // of the first that waits; the client has yet to answer the first of them
    bool sendsData_ = false;
    QSet<Sheet> sent_;
};

} // namespace korva::host
