// The images of one document, or of the saved-images viewer: files them, shows them and knows the active one.
#pragma once

#include "app/commands/workspace.h"
#include "app/images/decoded_list.h"
#include "app/images/image_directory.h"
#include "app/images/image_owner.h"
#include "app/images/image_record.h"
#include "app/images/image_runs.h"

#include <map>
#include <memory>

namespace korva {

class CBstream;
struct ImagePreferences;

// Shared, because a save or print run holds on to it when its session window goes meanwhile.
class CImageManager : public QObject, public std::enable_shared_from_this<CImageManager> {
    Q_OBJECT

public:
    // Reads the preferences and binds the libraries. False, after a message, when images cannot be viewed.
    static bool Init();

    CImageManager(Workspace& frame, ImageOwner& session, CBstream& stream, int imageCount);
    // For the saved-images viewer, which is the owner of the group in the command states.
    CImageManager(Workspace& frame, WindowId viewer);
    ~CImageManager() override;

    Workspace& Frame() const { return frame_; }
    WindowId Group() const { return group_; }
    bool IsSavedImagesMode() const { return stream_ == nullptr; }
    // Null in the viewer, and once the session window has closed.
    ImageOwner* Session() const { return session_; }
    void OnOwnerClose();
    ImageDirectory& Directory() { return directory_; }
    ImageRuns& Runs() { return runs_; }

    // Copies the file into the image directory, as an image that is not held yet.
    bool InsertDownloadedImg(const QString& title, const QString& file, int number, const QString& format);
    // Another copy of an image that is held. Only a non-empty file replaces the one kept; either way the
    // image takes the title and is decoded and shown again.
    bool ReloadImg(const QString& title, const QString& file, int number, const QString& format);
    // Uses the file in place, as the next image. One that cannot be decoded is reported and not taken.
    bool InsertSavedImg(const QString& title, const QString& file);

    // Of the whole document, held or not.
    int ImageCount() const { return imageCount_; }
    // In ascending order.
    QList<int> HeldImages() const;
    ImageRecord* GetImgWnd(int number) const;
    ImageRecord* FindImgByPath(const QString& path) const;
    bool AreAllSaved() const;

    void SetActiveImg(int number);
    void ClearActiveImg() { activeFlag_ = false; }
    int GetActiveImg() const;
    // Each is false when there is no such image.
    bool SelectFirstImg();
    bool SelectLastImg();
    bool SelectPreviousImg();
    bool SelectNextImg();

    // In its own window or in the single one. False when the image has to be fetched, or fetched again.
    bool ShowImg(int number);
    // Decodes the image for a save or print run, and shows it unless its windows have been closed.
    void ShowImgForRun(ImageRecord& record, ErrorContext context);
    // Stacks the windows at the right, with the first image on top when ascending.
    void SortImages(bool ascending);
    void CloseAllImageWnds();

    // Makes the image's file outlive the manager, in the default format unless it is in the host's.
    bool KeepImg(ImageRecord& record);

    // Acts on what the user has changed.
    void ApplyPreferences(const ImagePreferences& before);

    // For the records and their windows.
    void TouchDecompressed(CImage& image);
    void ForgetDecompressed(CImage& image) { decodedList_.ForgetDecompressed(image); }
    QPoint TakeWindowPosition(int captionHeight);
    void OnImageActivated(int number);
    void GoToText();

signals:
    void OwnerClosed();

private:
    using Chain = std::map<int, std::unique_ptr<ImageRecord>>;

    QString CopyToImageFile(const QString& file, int number, const QString& format);
    ImageRecord& AddRecord(int number, const QString& title, const QString& path, CImage::FileKind kind);
    // What follows the copy of a downloaded image into its record.
    bool ShowDownloadedImg(int number, ImageRecord& record, const QString& title);
    void SetSingleWindowMode(bool single);
    bool Select(Chain::const_iterator position);
    void ShowWindow(ImageRecord& record);
    void ShowImgInSingleWindow(ImageRecord& record);
    void BringUpWindow(ImageRecord& record);
    bool OpensMaximized(const ImageRecord& record) const;
    ImageRecord* ShownRecord() const;
    void CloseAllBut(const ImageRecord* kept);

    Workspace& frame_;
    WindowId group_;
    ImageOwner* session_ = nullptr;
    CBstream* stream_ = nullptr;
    int imageCount_ = 0;
    int lastInserted_ = 0;
    int activeImage_ = 0;
    bool activeFlag_ = false;
    bool windowsClosed_ = false;
    int nextWindowTop_ = 0;
    ImageRuns runs_{*this};
    ImageDirectory directory_;
    DecodedList decodedList_;
    Chain chain_; // goes first, for the records use the two members above
};

using SharedImages = std::shared_ptr<CImageManager>;

} // namespace korva
