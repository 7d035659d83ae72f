// The images of one session window: those of the document in hand, and those parked from the one before.
#pragma once

#include "app/commands/workspace.h"
#include "app/host/bstream.h"

class QMdiSubWindow;

namespace korva {

// The session window, as its images see it.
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

// A member of the session window, and the receiver of its image managers' messages. Whatever runs a dialog
// here copes with the window going meanwhile.
class SessionImages : public QObject {
public:
    SessionImages(ImageOwner&, Workspace&, CBstream&) {}

    bool DisplayNewImage(const QString&, const SgmlImageInfo&) { return false; }
    // False when the host has to send the image.
    bool ShowLocalImage(int) { return false; }

    bool HasManager() const { return false; }
    // 0 without a manager.
    int GetActiveImg() const { return 0; }
    // The session window itself has been activated.
    void ClearActiveImg() {}
    // Makes the next ShowLocalImage of the active image ask the host.
    void MarkActiveForResend() {}

    // Lets go of the images when the new screen belongs to another document. The argument tells whether it is
    // one of the screens that only interrupt a document, such as the steps of a delivery.
    void OnNewScreen(bool) {}
    // While it is, the window must not close; it may when CrossingEnded is called back.
    bool IsCrossing() const { return false; }
    void WhenCrossingEnded(std::function<void()>) {}

    void SortImages(bool /*ascending*/) {}
    void SaveImages() {}
    void PrintImages() {}

    // The window is closing. False when a manager has to outlive it, which keeps the frame open.
    bool Close() { return true; }

    // Shows the text in a box, once the retrieval dialog has closed.
    void OnImageError(Text) {}
};

} // namespace korva
