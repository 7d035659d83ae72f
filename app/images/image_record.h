// One image in its manager's chain, with the window that shows it. Without a window it is a ghost.
#pragma once

#include "app/images/image.h"
#include "app/images/image_errors.h"

#include <QObject>
#include <QPointer>

namespace korva {

class CImageManager;
class CImageWnd;

class ImageRecord : public QObject {
public:
    // What the window was last like, and the next will be.
    struct Placement {
        QRect normal; // null until the image's size is known
        bool maximized = false;
    };

    enum class Pixels { Keep, Release };

    ImageRecord(CImageManager& manager, int number, const QString& title, const QString& path,
                CImage::FileKind kind);
    ~ImageRecord() override;

    CImage& Image() { return image_; }
    const CImage& Image() const { return image_; }
    CImageManager& Manager() const { return manager_; }
    // Null for a ghost.
    CImageWnd* Window() const;

    // Decodes the image if memory allows, and counts it as just used.
    ImageError Decompress();
    // The same, reporting a failure.
    ImageError Decompress(ErrorContext context);

    // Gives a ghost a window.
    void LateCreate(Qt::WindowState state);
    void CloseToGhost(Pixels pixels);

    Placement placement;

private:
    CImageManager& manager_;
    CImage image_;
    QPointer<CImageWnd> window_;
};

} // namespace korva
