// Starts a manager's save and print runs: asks which images, fetches those that are missing, and waits for
// them.
#pragma once

#include <QList>
#include <QObject>

#include <optional>

namespace korva {

class CImageManager;
class ImageChoiceDlg;

// Each operation keeps the manager alive until it returns.
class ImageRuns : public QObject {
public:
    // Of a document that is being left, only the images in hand can be saved.
    enum class Occasion { Menu, LeavingDocument };

    explicit ImageRuns(CImageManager& manager);

    void SaveImages(Occasion occasion);
    // Keeps every image, and asks nothing.
    void SaveAllImages();
    void PrintImages();

    void OnImageArrived();
    // With the images that have come so far.
    void StartPendingRun();

protected:
    void customEvent(QEvent* event) override;

private:
    struct PendingRun {
        QList<int> images;
        std::optional<double> printScale; // nothing for a save run
    };

    bool AsksToSave() const;
    void ChooseAndSave(Occasion occasion);
    bool RequestMissing(const ImageChoiceDlg& choice, std::optional<double> printScale);
    QList<int> Missing(QList<int> images) const;

    CImageManager& manager_;
    std::optional<PendingRun> pending_;
    bool saving_ = false; // the user is being asked what to save, or that is being written
};

// The host command that fetches those images.
QString ImageRequest(const QList<int>& missing, bool wholeDocument);

} // namespace korva
