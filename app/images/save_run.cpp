/*
 * Saves images in two ways. RunSaveImages proposes names, lets the user edit them and then writes
 * the files one at a time; KeepAllImages asks nothing, but marks the held files to be kept and
 * then goes through those not yet saved. Both call the progress dialog before the slow work on an
 * image, so Cancel takes effect between images.
 */
#include "app/images/save_run.h"

#include "app/images/image_manager.h"
#include "app/images/image_preferences.h"
#include "app/images/path_case.h"
#include "app/images/run_progress_dlg.h"
#include "app/images/save_images_as_dlg.h"
#include "app/support/message_lines.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"

namespace korva {
namespace {

SaveList DefaultSaveList(CImageManager& manager, const QList<int>& images)
{
    SaveList entries;
    for (const int number : images) {
        if (manager.GetImgWnd(number))
            entries.append({number, NumberedName(kImageBaseName, number), ImagePrefs().DefaultFormat,
                            LowerCasePath(manager.Directory().Path())});
    }
    return entries;
}

void SaveImg(ImageRecord& record, const SaveListEntry& entry)
{
    record.Manager().ShowImgForRun(record, ErrorContext::Save);
    CImage& image = record.Image();
    const auto [error, path] = image.SaveAs(UpperCasePath(entry.Path()), entry.SavedFormat());
    if (error != ImageError::None)
        ReportImageError(ErrorContext::Save, error, image.Name(), path);
    else if (Settings().images.UserSaveMsg)
        AddMessageLineById(Text::ImageSavedByUser, image.Name(), path);
}

} // namespace

bool RunSaveImages(CImageManager& manager, const QList<int>& images)
{
    if (!manager.Directory().Ensure())
        return false;
    CSaveImagesAsDlg dialog(manager, DefaultSaveList(manager, images));
    // An empty list ends here too, without the dialog being shown.
    if (dialog.Entries().isEmpty() || dialog.exec() != QDialog::Accepted) {
        manager.Directory().RemoveIfEmpty();
        return false;
    }

    CSaveImageProgressDlg progress;
    for (qsizetype position = 0; const SaveListEntry& entry : dialog.Entries()) {
        // Cancel leaves the files written so far, and the result is still true: false is for
        // backing out before the run.
        if (!progress.Step(entry.FileName(), ++position, dialog.Entries().size()))
            break;
        SaveImg(*manager.GetImgWnd(entry.number), entry);
    }
    return true;
}

void KeepAllImages(CImageManager& manager)
{
    const QList<int> images = manager.HeldImages();
    // A pass of its own, ahead of the slow one. Cancel can end the loop below early, and by then
    // the remaining images must have been marked as well.
    for (const int number : images)
        manager.GetImgWnd(number)->Image().KeepFile();

    CSaveImageProgressDlg progress;
    for (qsizetype position = 0; const int number : images) {
        ImageRecord& record = *manager.GetImgWnd(number);
        const CImage& image = record.Image();
        // Counted before the skip, so the gauge refers to the whole list: with the first of 4
        // images already saved, the second shows 50 percent.
        ++position;
        if (image.IsSaved())
            continue;
        // A file in the host's format stays as it is, which takes no time.
        const bool converts = !image.IsHostFile();
        const QString name =
            SetFileExtension(GetFileNamePart(image.GetPath()), ImagePrefs().DefaultSaveFormat().extension);
        if (converts && !progress.Step(name, position, images.size()))
            return;
        // KeepImg stands first in the condition because it has to run for host files too; the
        // other two tests merely decide about the message.
        if (manager.KeepImg(record) && converts && !ImagePrefs().AutoSave)
            AddMessageLineById(Text::ImageAutoSaved, image.Name(), image.GetPath());
    }
}

} // namespace korva
