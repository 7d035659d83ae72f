// The pixels of one image, which the image library holds for as long as this object lives.
#pragma once

#include "app/images/image_formats.h"
#include "app/images/image_view.h"

#include <QImage>

#include <utility>

namespace korva {

class DecodedImage {
public:
    DecodedImage() = default;
    // Takes a handle, or the negative code that the library gave in its place.
    explicit DecodedImage(ImageHandle handle) : handle_(handle) {}
    DecodedImage(DecodedImage&& other) noexcept : handle_(std::exchange(other.handle_, kNoImage)) {}
    DecodedImage& operator=(DecodedImage other) noexcept;
    ~DecodedImage();

    static DecodedImage FromHostFile(const QString& path);
    static DecodedImage FromFile(const QString& path);

    explicit operator bool() const { return handle_ >= 0; }
    // Why one of the two functions above gave no image.
    ImageError Error() const { return *this ? ImageError::None : static_cast<ImageError>(handle_); }
    ImageHandle Handle() const { return handle_; }

    // These need an image.
    QSize Size() const;
    bool Rotate(Rotation turn);
    DecodedImage Copy() const;
    // At the image's own depth; null on failure.
    QImage Part(const QRect& pixels) const;
    // At the next depth up that the format holds, when it does not hold the image's own.
    ImageError Save(const QString& path, const SaveFormat& format) const;

private:
    ImageHandle handle_ = kNoImage;
};

} // namespace korva
