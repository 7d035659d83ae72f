// The images of one session window: those of the document in hand, and those parked from the one before.
#pragma once

#include "app/commands/workspace.h"
#include "app/host/bstream.h"
#include "app/images/document_identity.h"
#include "app/images/image_owner.h"

#include <functional>
#include <memory>

namespace korva {

class CImageManager;

// A member of the session window. Whatever runs a dialog here copes with the window going meanwhile.
class SessionImages : public QObject {
public:
    SessionImages(ImageOwner& owner, Workspace& frame, CBstream& stream);
    ~SessionImages() override;

    bool DisplayNewImage(const QString& tempFile, const SgmlImageInfo& info);
    // False when the host has to send the image.
    bool ShowLocalImage(int number);

    bool HasManager() const { return current_ != nullptr; }
    // 0 without a manager.
    int GetActiveImg() const;
    // The session window itself has been activated.
    void ClearActiveImg();
    // Makes the next ShowLocalImage of the active image ask the host.
    void MarkActiveForResend() { toResend_ = GetActiveImg(); }

    // Lets go of the images when the new screen belongs to another document. The argument tells whether it is
    // one of the screens that only interrupt a document, such as the steps of a delivery.
    void OnNewScreen(bool interrupting);
    // While it is, the window must not close; it may when CrossingEnded is called back.
    bool IsCrossing() const { return crossing_; }
    void WhenCrossingEnded(std::function<void()> callback) { afterCrossing_ = std::move(callback); }

    void SortImages(bool ascending);
    void SaveImages();
    void PrintImages();

    // The window is closing. False when a manager has to outlive it, which keeps the frame open.
    bool Close();

    // Shows the text in a box, once the retrieval dialog has closed.
    void OnImageError(Text message);

protected:
    void customEvent(QEvent* event) override;

private:
    void CrossingDocumentBounds();
    void ReviveParked();
    bool CreateManager(int imageCount);
    void EnableImageCommands();
    void Disown();

    ImageOwner& owner_;
    Workspace& frame_;
    CBstream& stream_;
    std::shared_ptr<CImageManager> current_;
    std::shared_ptr<CImageManager> parked_;
    QString patent_;
    DocumentIdentity identity_;
    std::optional<int> toResend_;
    bool crossing_ = false;
    std::function<void()> afterCrossing_;
    std::vector<std::weak_ptr<CImageManager>> made_; // a run may hold on to any of them
};

} // namespace korva
