// One image of a document: its file, its pixels while they are needed, and the view that its window has of
// it.
#pragma once

#include "app/images/decoded_image.h"

#include <QDateTime>

#include <functional>

namespace korva {

// Marks the files that are in the host's own format.
inline constexpr char kHostImageExtension[] = "TSC";

class CImage {
public:
    // A work file is deleted with the image, unless the image is kept before.
    enum class FileKind { Work, Permanent };

    struct SaveResult {
        ImageError error;
        QString path; // where the image went, which is not always where it was meant to
    };

    CImage(int number, const QString& title, const QString& path, FileKind kind);
    ~CImage();

    int Number() const { return number_; }
    const QString& Title() const { return title_; }
    // What messages call the image.
    QString Name() const;
    const QString& GetPath() const { return path_; }
    bool IsHostFile() const;
    bool IsSaved() const { return saved_; }

    // The host has sent the image again. An empty title leaves the old one.
    void Replace(const QString& title, const QString& path, FileKind kind);
    // Its file stays, as it is.
    void KeepFile() { kind_ = FileKind::Permanent; }
    void MarkSaved() { saved_ = true; }

    ImageError Decompress();
    const DecodedImage& Pixels() const { return pixels_; }
    bool IsDecoded() const { return static_cast<bool>(pixels_); }
    // Gives up the pixels, which go unless the caller keeps them.
    DecodedImage Release() { return std::move(pixels_); }

    // Turn the image with SetRotation, and not through the view.
    ImageView& View() { return view_; }
    const ImageView& View() const { return view_; }
    void SetRotation(Rotation rotation);

    // Each draws nothing while the image is not decoded.
    bool Paint(QPainter& painter) const;
    // Printing and saving take the image as it was scanned, however it is turned.
    bool Print(QPainter& painter, const QRect& target) const;
    bool CopyToClipboard(const std::optional<QRect>& selection) const;

    // An image that is not decoded is copied in the format that it has.
    SaveResult SaveAs(const QString& target, const SaveFormat& format);
    // Saves the image in place of its own file.
    ImageError ConvertToFormat(const SaveFormat& format);

private:
    void UseFile(const QString& path, FileKind kind);
    SaveResult CopyFileTo(const QString& target);
    ImageError Write(const QString& target, const SaveFormat& format) const;
    SaveResult WriteAsFallback(const QString& target) const;
    ImageError WithScannedPixels(const std::function<ImageError(const DecodedImage&)>& use) const;

    int number_;
    QString title_;
    QString path_;
    FileKind kind_ = FileKind::Permanent;
    QDateTime fileTime_;
    bool saved_ = false;
    DecodedImage pixels_;
    ImageView view_;
};

} // namespace korva
