/*
 * Keeps images in a map ordered by number and decides which are decoded, windowed and active. A
 * downloaded image is copied into the image directory, gets a record, is decoded and shown and, if
 * so set, kept; a saved one is used where it lies. Both end in ShowWindow, which obeys the
 * single-window preference and then sets the active image. Windows report back through
 * OnImageActivated, so opening or closing one can change the active image in the middle of a
 * method, and the order of several steps depends on that.
 */
#include "app/images/image_manager.h"

#include "app/host/bstream.h"
#include "app/images/image_layout.h"
#include "app/images/image_libraries.h"
#include "app/images/image_preferences.h"
#include "app/images/image_wnd.h"
#include "app/images/retrieve_images_dlg.h"
#include "app/support/debug_log.h"
#include "app/support/memory.h"
#include "app/support/message_lines.h"
#include "app/support/messages.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/drives.h"

#include <QFileInfo>
#include <QMdiArea>

#include <algorithm>

namespace korva {
namespace {

constexpr char kHostFormat[] = "ZEVI";

void ShowStep(const QString& title, Text step)
{
    if (CRetrieveImagesDlg* dialog = CRetrieveImagesDlg::Current())
        dialog->ShowStep(title, LoadText(step));
}

bool HasRoomForImage(int number)
{
    constexpr qint64 kRoomForARecord = 1'000'000;
    if (AvailableMemory() >= kRoomForARecord)
        return true;
    NoteForImageDebug(
        Format("\nError in InsertImg - not enough mem to add image %d to image chain.", number));
    AddMessageLineById(Text::LowResourcesShowing);
    return false;
}

// False for a missing file too, so ReloadImg then tries to copy it, and the failure is reported
// there.
bool IsEmptyFile(const QString& path)
{
    const QFileInfo file(ToNativePath(path));
    return file.exists() && file.size() == 0;
}

// Whether another copy of the file would help.
bool IsFaultOfFile(ImageError error)
{
    using enum ImageError;
    return error == FileNotFound || error == Corrupt || error == NotAnImage || error == kFileModified;
}

} // namespace

bool CImageManager::Init()
{
    ReadImagePreferences();
    return (LoadAccuSoftLibrary() && LoadImageFileLibrary()) || Refuse(Text::ImageManagerFailed);
}

CImageManager::CImageManager(Workspace& frame, ImageOwner& session, CBstream& stream, int imageCount)
    : frame_(frame),
      group_(&session.SubWindow()),
      session_(&session),
      stream_(&stream),
      imageCount_(imageCount)
{
    // So that the log can be switched on or off between documents.
    Settings().images.ImageDebug = ReadImageDebug();
}

CImageManager::CImageManager(Workspace& frame, WindowId viewer) : frame_(frame), group_(viewer)
{
    Settings().images.ImageDebug = ReadImageDebug();
}

CImageManager::~CImageManager()
{
    // A window that goes activates another, which looks into the chain.
    session_ = nullptr;
    // The map is moved out before its records go, so a lookup made meanwhile finds an empty chain,
    // not one half destroyed.
    std::exchange(chain_, {}).clear();
}

void CImageManager::OnOwnerClose()
{
    // The exchange lets the signal go out once at most, and not at all in the viewer, which has no
    // session.
    if (std::exchange(session_, nullptr))
        emit OwnerClosed();
}

bool CImageManager::InsertDownloadedImg(const QString& title, const QString& file, int number,
                                        const QString& format)
{
    if (number < 1 || number > imageCount_ || GetImgWnd(number) || !HasRoomForImage(number))
        return false;
    const QString path = CopyToImageFile(file, number, format);
    if (path.isEmpty())
        return false;
    ShowStep(title, Text::WorkingOnDisplay);
    return ShowDownloadedImg(number, AddRecord(number, title, path, CImage::FileKind::Work), title);
}

bool CImageManager::ReloadImg(const QString& title, const QString& file, int number, const QString& format)
{
    ImageRecord* record = GetImgWnd(number);
    if (!record)
        return false;
    QString path;
    if (!IsEmptyFile(file))
        path = CopyToImageFile(file, number, format);
    else if (directory_.Ensure())
        path = record->Image().GetPath();
    if (path.isEmpty())
        return false;
    ShowStep(title, Text::WorkingOnDisplay);
    record->Image().Replace(title, path, CImage::FileKind::Work);
    return ShowDownloadedImg(number, *record, title);
}

// Counts as success even when decoding fails: the record stays in the chain and its window comes
// up as an icon, so ReloadImg can later replace the file under the same number. InsertSavedImg
// erases its record instead.
bool CImageManager::ShowDownloadedImg(int number, ImageRecord& record, const QString& title)
{
    lastInserted_ = number;
    record.Decompress(ErrorContext::Show);
    ShowWindow(record);

    if (ImagePrefs().AutoSave || (session_ && session_->Sink().IsChainedCommand())) {
        ShowStep(title, Text::SavingImage);
        if (KeepImg(record) && Settings().images.AutoSaveMsg)
            AddMessageLineById(Text::ImageAutoSaved, record.Image().Name(), record.Image().GetPath());
    }
    runs_.OnImageArrived();
    return true;
}

bool CImageManager::InsertSavedImg(const QString& title, const QString& file)
{
    // The count goes up only after the image has decoded. With 3 images, a file that fails as
    // number 4 leaves the count at 3, and the next file is tried as 4 again.
    const int number = imageCount_ + 1;
    if (!HasRoomForImage(number))
        return false;
    if (!FileExists(file)) {
        AddMessageLineById(Text::ErrorLoadingImage, file);
        return false;
    }
    ImageRecord& record = AddRecord(number, title, file, CImage::FileKind::Permanent);
    if (record.Decompress(ErrorContext::Show) != ImageError::None) {
        chain_.erase(number);
        return false;
    }
    // Must precede ShowWindow, whose SetActiveImg would treat a number above imageCount_ as out of
    // range and clear the active flag.
    imageCount_ = lastInserted_ = number;
    ShowWindow(record);
    return true;
}

QList<int> CImageManager::HeldImages() const
{
    QList<int> numbers;
    for (const auto& [number, record] : chain_)
        numbers << number;
    return numbers;
}

ImageRecord* CImageManager::GetImgWnd(int number) const
{
    const auto found = chain_.find(number);
    return found != chain_.end() ? found->second.get() : nullptr;
}

ImageRecord* CImageManager::FindImgByPath(const QString& path) const
{
    for (const auto& [number, record] : chain_) {
        if (IsSameFile(record->Image().GetPath(), path))
            return record.get();
    }
    return nullptr;
}

bool CImageManager::AreAllSaved() const
{
    return std::ranges::all_of(chain_, [](const auto& entry) { return entry.second->Image().IsSaved(); });
}

// A number within the count whose image is not held changes nothing, since Select refuses the end
// of the map. One out of range drops only the flag, and activeImage_ keeps its value.
void CImageManager::SetActiveImg(int number)
{
    if (number < 1 || number > imageCount_)
        ClearActiveImg();
    else
        Select(chain_.find(number));
}

int CImageManager::GetActiveImg() const
{
    return activeFlag_ || SessionIni().Flag(kSessionSettings, "LastActiveImage", true) ? activeImage_
                                                                                       : lastInserted_;
}

bool CImageManager::SelectFirstImg()
{
    return Select(chain_.begin());
}

bool CImageManager::SelectLastImg()
{
    return !chain_.empty() && Select(std::prev(chain_.end()));
}

bool CImageManager::SelectPreviousImg()
{
    // With 2, 5 and 9 held, 5 leads back to 2, and in SelectNextImg on to 9. With 0, before any
    // image was active, there is no previous one and the next is 2. In an empty map lower_bound
    // equals begin, so nothing is selected.
    const auto active = chain_.lower_bound(GetActiveImg());
    return active != chain_.begin() && Select(std::prev(active));
}

bool CImageManager::SelectNextImg()
{
    return Select(chain_.upper_bound(GetActiveImg()));
}

bool CImageManager::ShowImg(int number)
{
    ImageRecord* record = GetImgWnd(number);
    if (!record)
        return false;
    const ImageError error = record->Decompress(ErrorContext::Show);
    ShowWindow(*record);
    // An error that does not lie in the file still gives true, as fetching the file again would
    // not cure it.
    return !IsFaultOfFile(error);
}

void CImageManager::ShowImgForRun(ImageRecord& record, ErrorContext context)
{
    if (record.Decompress(context) == ImageError::None && !windowsClosed_) {
        ShowWindow(record);
        // Painting the windows that this has uncovered may have released the image again.
        record.Decompress();
    }
}

void CImageManager::SortImages(bool ascending)
{
    if (ImagePrefs().SingleImgMode)
        return;
    // By default QMdiArea maximizes the next window activated after a maximized one, which would
    // spoil the stack, so the active one is restored first.
    if (QMdiSubWindow* active = frame_.MdiArea().currentSubWindow(); active && active->isMaximized())
        active->showNormal();

    // Windows raised later lie on top. With 1, 2 and 3 held, ascending order places 3, then 2,
    // then 1, which ends up in front.
    QList<int> bottomFirst = HeldImages();
    if (ascending)
        std::ranges::reverse(bottomFirst);
    nextWindowTop_ = 0;
    for (const int number : bottomFirst) {
        if (CImageWnd* window = GetImgWnd(number)->Window()) {
            window->Activate();
            window->raise();
            window->move(std::max(0, frame_.GetChildArea().width() - window->width()),
                         TakeWindowPosition(window->contentsMargins().top()).y());
        }
    }
    frame_.FitChildWindows();
}

void CImageManager::SetSingleWindowMode(bool single)
{
    if (single)
        return CloseAllBut(ShownRecord());
    for (const auto& [number, record] : chain_) {
        if (record->Window())
            continue;
        if (record->Decompress(ErrorContext::Show) != ImageError::None)
            break;
        record->LateCreate(Qt::WindowNoState);
    }
    SortImages(true);
}

void CImageManager::CloseAllImageWnds()
{
    // Each window that goes activates another, which is none of the user's doing.
    const int active = activeImage_;
    for (const auto& [number, record] : chain_) {
        record->CloseToGhost(ImageRecord::Pixels::Release);
        record->Image().Release();
    }
    activeImage_ = active;
    // From here on ShowImgForRun decodes without opening windows, until ShowWindow clears the
    // flag.
    windowsClosed_ = true;
}

bool CImageManager::KeepImg(ImageRecord& record)
{
    CImage& image = record.Image();
    // Comes first, so it is done even if decoding or conversion fails below. An image in the
    // host's format needs neither and is marked saved as it stands.
    image.KeepFile();
    if (image.IsHostFile()) {
        image.MarkSaved();
        return true;
    }
    if (record.Decompress(ErrorContext::Save) != ImageError::None)
        return false;
    const SaveFormat& format = ImagePrefs().DefaultSaveFormat();
    const ImageError error = image.ConvertToFormat(format);
    if (error != ImageError::None)
        ReportImageError(ErrorContext::Save, error, image.Name(),
                         ChangeFileExtension(image.GetPath(), format.extension));
    return error == ImageError::None;
}

// Comparing with the old values keeps an unchanged preference from rearranging windows or starting
// a save. SaveAllImages is for the images that came in while AutoSave was off.
void CImageManager::ApplyPreferences(const ImagePreferences& before)
{
    if (ImagePrefs().SingleImgMode != before.SingleImgMode)
        SetSingleWindowMode(ImagePrefs().SingleImgMode);
    if (ImagePrefs().AutoSave && !before.AutoSave && !IsSavedImagesMode())
        runs_.SaveAllImages();
}

void CImageManager::TouchDecompressed(CImage& image)
{
    decodedList_.TouchDecompressed(image, Settings().images.ImgLoadedCount, activeImage_);
}

QPoint CImageManager::TakeWindowPosition(int captionHeight)
{
    const int next = NextWindowTop(nextWindowTop_, captionHeight, frame_.GetChildArea().size());
    // The exchange returns the present top and stores the next one: with captions of 25,
    // successive calls give 0, 25 and 50, until NextWindowTop goes back to 0.
    return {kRightAligned, std::exchange(nextWindowTop_, next)};
}

void CImageManager::OnImageActivated(int number)
{
    if (session_)
        stream_->SetSessionWindow(&session_->Sink());
    SetActiveImg(number);
}

void CImageManager::GoToText()
{
    if (!session_)
        return;
    if (session_->SubWindow().isMinimized())
        session_->SubWindow().showNormal();
    frame_.MdiArea().setActiveSubWindow(&session_->SubWindow());
}

// Empty after a failure, which has been reported.
QString CImageManager::CopyToImageFile(const QString& file, int number, const QString& format)
{
    if (!directory_.Ensure())
        return {};
    const bool hostFormat = format.startsWith(kHostFormat);
    const QString target = directory_.FileFor(
        number, hostFormat ? kHostImageExtension : ImagePrefs().DefaultSaveFormat().extension);
    const FileError error = CopyFileContents(file, target);
    if (error == FileError::None)
        return target;
    AddFileErrorLine(error, target);
    // InsertDownloadedImg refuses a number that is held, so a record here means a reload, which
    // gets a second message line and a debug note.
    if (GetImgWnd(number)) {
        NoteForImageDebug(
            Format("\nError %d while Reloading %s, format= %s", static_cast<int>(error), file, format));
        AddMessageLineById(Text::FileErrorLoadingImage, target);
    }
    return {};
}

ImageRecord& CImageManager::AddRecord(int number, const QString& title, const QString& path,
                                      CImage::FileKind kind)
{
    // The right side of an assignment is evaluated first, so the record is built before the map
    // has a slot for it. The reference stays good while the map grows, because the record lives on
    // the heap.
    return *(chain_[number] = std::make_unique<ImageRecord>(*this, number, title, path, kind));
}

bool CImageManager::Select(Chain::const_iterator position)
{
    if (position == chain_.end())
        return false;
    activeImage_ = position->first;
    activeFlag_ = true;
    return true;
}

void CImageManager::ShowWindow(ImageRecord& record)
{
    windowsClosed_ = false;
    if (ImagePrefs().SingleImgMode)
        ShowImgInSingleWindow(record);
    else
        BringUpWindow(record);
    // Comes last, since the windows opened and closed above may have made another image active.
    SetActiveImg(record.Image().Number());
}

void CImageManager::ShowImgInSingleWindow(ImageRecord& record)
{
    // ShownRecord finds only a record that still has a window, so the placement is taken over
    // before CloseAllBut runs.
    if (const ImageRecord* shown = ShownRecord(); shown && !shown->placement.normal.isNull())
        record.placement.normal = shown->placement.normal;
    BringUpWindow(record);
    CloseAllBut(&record);
}

// As an icon when the image is not decoded.
void CImageManager::BringUpWindow(ImageRecord& record)
{
    const bool decoded = record.Image().IsDecoded();
    if (!record.Window())
        record.LateCreate(!decoded                 ? Qt::WindowMinimized
                          : OpensMaximized(record) ? Qt::WindowMaximized
                                                   : Qt::WindowNoState);
    else if (!decoded)
        record.Window()->showMinimized();
    if (decoded)
        record.Window()->Activate();
    record.Window()->Refresh();
}

// A record whose placement says maximized opens so when no image has a window. Otherwise the
// active window must be maximized, and if that is the group's own window, one thing more is
// needed: a placement to take over in single mode, or ImageMaxedIfSession.
bool CImageManager::OpensMaximized(const ImageRecord& record) const
{
    const QMdiSubWindow* active = frame_.MdiArea().currentSubWindow();
    if (record.placement.maximized && !ShownRecord())
        return true;
    const bool takesOverWindow = ImagePrefs().SingleImgMode && !record.placement.normal.isNull();
    return active && active->isMaximized() &&
           (active != group_ || takesOverWindow || Settings().images.ImageMaxedIfSession);
}

// The active image if it has a window, else any that has one.
ImageRecord* CImageManager::ShownRecord() const
{
    if (ImageRecord* active = GetImgWnd(activeImage_); active && active->Window())
        return active;
    const auto shown = std::ranges::find_if(chain_, [](const auto& entry) { return entry.second->Window(); });
    return shown != chain_.end() ? shown->second.get() : nullptr;
}

// The records stay in the chain and keep their pixels, whereas CloseAllImageWnds releases them. A
// null argument spares no window.
void CImageManager::CloseAllBut(const ImageRecord* kept)
{
    for (const auto& [number, record] : chain_) {
        if (record.get() != kept)
            record->CloseToGhost(ImageRecord::Pixels::Keep);
    }
}

} // namespace korva
