/*
 * Ties an image to the window that may show it, and tells the manager when its pixels are used or
 * let go. LateCreate() and CloseToGhost() switch between window and ghost, while Decompress()
 * fetches the pixels on demand. The image and the placement outlive the window, so the next one
 * can start from them.
 */
#include "app/images/image_record.h"

#include "app/images/image_manager.h"
#include "app/images/image_wnd.h"
#include "app/support/memory.h"
#include "app/support/settings.h"

namespace korva {

ImageRecord::ImageRecord(CImageManager& manager, int number, const QString& title, const QString& path,
                         CImage::FileKind kind)
    : manager_(manager), image_(number, title, path, kind)
{
}

ImageRecord::~ImageRecord()
{
    manager_.ForgetDecompressed(image_);
    // The frame may be on its way out too, so no other window's states are brought up here.
    manager_.Frame().States().RemoveCommandStateWindow(window_, false);
    delete window_;
}

CImageWnd* ImageRecord::Window() const
{
    return window_;
}

ImageError ImageRecord::Decompress()
{
    // An image that is already decoded needs no further memory, so it skips the check.
    const ImageError error =
        image_.IsDecoded() || CheckFreeMemory() ? image_.Decompress() : ImageError::LowMemory;
    if (error == ImageError::None && Settings().images.ImgLoadedCount != 0)
        manager_.TouchDecompressed(image_);
    return error;
}

ImageError ImageRecord::Decompress(ErrorContext context)
{
    const ImageError error = Decompress();
    if (error != ImageError::None)
        ReportImageError(context, error, image_.Name(), image_.GetPath());
    return error;
}

void ImageRecord::LateCreate(Qt::WindowState state)
{
    window_ = new CImageWnd(*this);
    window_->ShowAndRegister(state);
}

void ImageRecord::CloseToGhost(Pixels pixels)
{
    if (!window_)
        return;
    placement.maximized = window_->isMaximized();
    manager_.Frame().States().RemoveCommandStateWindow(window_, true);
    // window_ is cleared before the destructor runs, so whatever that sets off already sees a
    // ghost.
    delete std::exchange(window_, nullptr);
    manager_.ForgetDecompressed(image_);
    if (pixels == Pixels::Release)
        image_.Release();
    else if (image_.IsDecoded())
        manager_.TouchDecompressed(image_);
}

} // namespace korva
