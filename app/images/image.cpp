/*
 * Holds one image through its life: the file it came from, the pixels decoded from that file on
 * demand, and the view that says how they are turned. UseFile takes over each new file and notes
 * its time, which Decompress compares before it decodes. The held pixels are kept in the view's
 * rotation, so painting and the clipboard use them directly, while printing and saving go through
 * WithScannedPixels, which turns a copy back. A file of kind Work is deleted when the image goes
 * or moves to another file.
 */
#include "app/images/image.h"

#include "app/images/image_errors.h"
#include "app/images/image_libraries.h"
#include "app/support/debug_log.h"
#include "app/support/message_lines.h"
#include "app/support/path_names.h"
#include "platform/drives.h"
#include "platform/files.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>

namespace korva {
namespace {

// The guard restores the cursor when it goes out of scope, on early returns too. It must be held
// in a named variable, or the cursor would change back at once.
[[nodiscard]] auto WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard(QGuiApplication::restoreOverrideCursor);
}

QDateTime FileTime(const QString& path)
{
    return QFileInfo(ToNativePath(path)).lastModified();
}

// Only a full disk keeps its own code; every other failure of a copy comes out as CannotCreate.
ImageError ToImageError(FileError error)
{
    if (error == FileError::None)
        return ImageError::None;
    return error == FileError::DiskFull ? ImageError::DiskFull : ImageError::CannotCreate;
}

} // namespace

// UseFile finds kind_ still at its default of Permanent here, so it has no earlier file to remove.
CImage::CImage(int number, const QString& title, const QString& path, FileKind kind)
    : number_(number), title_(title)
{
    UseFile(path, kind);
}

CImage::~CImage()
{
    if (kind_ == FileKind::Work)
        RemoveFile(path_);
}

QString CImage::Name() const
{
    return title_.isEmpty() ? Format("Image #%d", number_) : title_;
}

bool CImage::IsHostFile() const
{
    return path_.endsWith(kHostImageExtension, Qt::CaseInsensitive);
}

void CImage::Replace(const QString& title, const QString& path, FileKind kind)
{
    if (!title.isEmpty())
        title_ = title;
    // The returned pixels are dropped on the spot, so the next Decompress reads the new file. The
    // view keeps its rotation, which is then applied to the new pixels.
    Release();
    saved_ = false;
    // A file that the user has kept stays kept when a new copy takes its place.
    UseFile(path, IsSameFile(path, path_) && kind_ == FileKind::Permanent ? kind_ : kind);
}

ImageError CImage::Decompress()
{
    if (pixels_)
        return ImageError::None;
    // A file that has gone is not called modified: it goes on to the decoder, which reports its
    // own error. Files in the host's format are not compared by time.
    if (!IsHostFile() && FileExists(path_) && FileTime(path_) != fileTime_)
        return kFileModified;

    const auto waiting = WaitCursor();
    DecodedImage pixels = IsHostFile() ? DecodedImage::FromHostFile(path_) : DecodedImage::FromFile(path_);
    if (!pixels)
        return pixels.Error();
    // The view is given the size before the turn, so this has to come ahead of Rotate.
    view_.SetImageSize(pixels.Size());
    if (!pixels.Rotate(view_.GetRotation()))
        return ImageError::LowMemory;
    // Stored only after decoding and turning have both worked, so pixels_ always agrees with the
    // view's rotation.
    pixels_ = std::move(pixels);
    return ImageError::None;
}

void CImage::SetRotation(Rotation rotation)
{
    // Only the difference between the two rotations is applied to the pixels. If that fails, the
    // view keeps its old rotation and still matches them. Without pixels the view alone changes,
    // and Decompress catches up later.
    if (!pixels_ || pixels_.Rotate(TurnBetween(view_.GetRotation(), rotation)))
        view_.SetRotation(rotation);
}

bool CImage::Paint(QPainter& painter) const
{
    // Having no pixels does not count as a failure, for the canvas shows a message box when this
    // returns false.
    if (!pixels_)
        return true;
    ImgLowAutocolor(true);
    ImgBitmapPalette(pixels_.Handle(), painter);
    return ImgDisplayBitmap(pixels_.Handle(), painter, view_.GetDisplayRect()) == ImageError::None;
}

bool CImage::Print(QPainter& painter, const QRect& target) const
{
    const ImageError error = WithScannedPixels(
        [&](const DecodedImage& pixels) { return ImgPrintBitmap(pixels.Handle(), painter, target); });
    if (error != ImageError::None)
        NoteForImageDebug(Format("Error = %d when printing Image: %s", static_cast<int>(error), path_));
    return error == ImageError::None;
}

bool CImage::CopyToClipboard(const std::optional<QRect>& selection) const
{
    // Taken from the pixels as they are turned on screen, unlike printing and saving. An empty
    // part leaves the clipboard as it was and gives false.
    const QImage part = pixels_ ? pixels_.Part(view_.PixelsOf(selection)) : QImage();
    if (!part.isNull())
        QGuiApplication::clipboard()->setImage(part);
    return !part.isNull();
}

CImage::SaveResult CImage::SaveAs(const QString& target, const SaveFormat& format)
{
    if (!pixels_)
        return CopyFileTo(target);

    const bool overOwnFile = IsSameFile(target, path_);
    SaveResult result{Write(target, format), target};
    // The fallback format is tried only when the image replaces its own file, and only if no file
    // has the fallback's name yet. Otherwise the caller gets DepthNotStorable back.
    if (result.error == ImageError::DepthNotStorable && overOwnFile &&
        !PathExists(ChangeFileExtension(target, kFallbackFormat.extension)))
        result = WriteAsFallback(target);
    if (result.error != ImageError::None)
        return result;
    saved_ = true;
    // Taking the file again notes its new time; with the old one, a later Decompress would report
    // the image's own saving as a modification. It also makes the file Permanent, so that the
    // destructor leaves it.
    if (overOwnFile)
        UseFile(result.path, FileKind::Permanent);
    return result;
}

ImageError CImage::ConvertToFormat(const SaveFormat& format)
{
    // The new file goes beside the old one: IMAGE001.TSC converted to a format with the extension
    // BMP becomes IMAGE001.BMP. If writing fails, the old file and its kind stay as they were.
    const QString target = ChangeFileExtension(path_, format.extension);
    SaveResult result{Write(target, format), target};
    if (result.error == ImageError::DepthNotStorable)
        result = WriteAsFallback(target);
    if (result.error == ImageError::None) {
        // Which has the old file removed, unless the new one has just replaced it.
        kind_ = FileKind::Work;
        UseFile(result.path, FileKind::Permanent);
        saved_ = true;
    }
    return result.error;
}

void CImage::UseFile(const QString& path, FileKind kind)
{
    // The same path means that the new content is already in place, so removing it would delete
    // the new file.
    if (kind_ == FileKind::Work && !IsSameFile(path, path_))
        RemoveFile(path_);
    path_ = path;
    kind_ = kind;
    // Read last, when the file has its final content, since Decompress compares against this time.
    fileTime_ = FileTime(path);
}

CImage::SaveResult CImage::CopyFileTo(const QString& target)
{
    // The copy keeps the extension of the image's own file, whatever the target says: IMAGE001.TSC
    // copied to OUT.BMP goes to OUT.TSC.
    SaveResult result{ImageError::None, ChangeFileExtension(target, path_.section('.', -1))};
    if (!FileExists(path_)) {
        result.error = ImageError::FileNotFound;
    } else if (PathExists(result.path)) {
        // An existing file is not overwritten. The image's own file is kept instead, and its path
        // is given as the place where the image went.
        KeepFile();
        result.path = path_;
    } else {
        result.error = ToImageError(CopyFileContents(path_, result.path));
    }
    NoteForImageDebug(Format("Not able to load to save: %s,  rc=%d", path_, static_cast<int>(result.error)));
    return result;
}

// Leaves path, kind and saved mark alone; the callers update them once they know that the result
// is good.
ImageError CImage::Write(const QString& target, const SaveFormat& format) const
{
    const auto waiting = WaitCursor();
    const ImageError error =
        WithScannedPixels([&](const DecodedImage& pixels) { return pixels.Save(target, format); });
    if (error != ImageError::None)
        NoteForImageDebug(Format("Error = %d when saving %s...", static_cast<int>(error), target));
    return error;
}

CImage::SaveResult CImage::WriteAsFallback(const QString& target) const
{
    const QString path = ChangeFileExtension(target, kFallbackFormat.extension);
    const ImageError error = Write(path, kFallbackFormat);
    // The message names the file that was asked for, while the result carries the path that was
    // really written.
    if (error == ImageError::None)
        AddMessageLineById(Text::ImageSavedAsPcx, target);
    return {error, path};
}

ImageError CImage::WithScannedPixels(const std::function<ImageError(const DecodedImage&)>& use) const
{
    if (!pixels_)
        return FileExists(path_) ? ImageError::LowMemory : ImageError::FileNotFound;
    if (view_.GetRotation() == Rotation::None)
        return use(pixels_);
    // Turning back is done on a copy, because the held pixels must go on matching the view. If the
    // copy or the turn fails, use is not called.
    DecodedImage scanned = pixels_.Copy();
    const bool turned = scanned && scanned.Rotate(TurnBetween(view_.GetRotation(), Rotation::None));
    return turned ? use(scanned) : ImageError::LowMemory;
}

} // namespace korva
