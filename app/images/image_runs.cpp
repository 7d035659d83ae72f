/*
 * Carries a save or print request from the choice of images to the run itself. When chosen images
 * are missing and there is a session, the choice is parked in pending_ and a host command asks for
 * them. Each arrival is checked against it, and once none is missing an event is posted that
 * starts the run after the retrieval dialog has closed. Without a session the run goes ahead with
 * the images at hand.
 */
#include "app/images/image_runs.h"

#include "app/images/image_manager.h"
#include "app/images/image_notices.h"
#include "app/images/print_images_dlg.h"
#include "app/images/print_run.h"
#include "app/images/retrieve_images_dlg.h"
#include "app/images/save_images_dlg.h"
#include "app/images/save_run.h"
#include "app/support/messages.h"
#include "platform/desktop/placement.h"

#include <QScopedValueRollback>

namespace korva {
namespace {

// Each tells that the last image has come for which a run was waiting.
struct UWM_IMAGEPRINTNEXT {
    static constexpr int kType = 0x501;
};

struct UWM_IMAGESAVENEXT {
    static constexpr int kType = 0x502;
};

} // namespace

ImageRuns::ImageRuns(CImageManager& manager) : manager_(manager)
{
    // Without this the run would go on waiting for images that were called off.
    connect(&ImageNotices::Instance(), &ImageNotices::RetrievalCancelled, this, [this] { pending_.reset(); });
}

void ImageRuns::SaveImages(Occasion occasion)
{
    // The dialogs run their own event loops, in which the last other reference to the manager may
    // go.
    const SharedImages alive = manager_.shared_from_this();
    // saving_ turns away a second request that comes while the first still has a dialog open.
    if (manager_.HeldImages().isEmpty() || saving_)
        return;
    const QScopedValueRollback saving(saving_, true);
    if (occasion == Occasion::Menu || AsksToSave())
        ChooseAndSave(occasion);
}

void ImageRuns::SaveAllImages()
{
    const SharedImages alive = manager_.shared_from_this();
    KeepAllImages(manager_);
}

void ImageRuns::PrintImages()
{
    const SharedImages alive = manager_.shared_from_this();
    CPrintImagesDlg dialog(manager_);
    // When RequestMissing() returns true, printing waits for StartPendingRun().
    if (dialog.exec() == QDialog::Accepted && !RequestMissing(dialog, dialog.PrintScale()))
        RunPrintImages(alive, dialog.ChosenImages(), dialog.PrintScale());
}

void ImageRuns::OnImageArrived()
{
    if (!pending_ || !Missing(pending_->images).isEmpty())
        return;
    manager_.SortImages(true);
    if (pending_->printScale)
        Post(*this, UWM_IMAGEPRINTNEXT{});
    else
        Post(*this, UWM_IMAGESAVENEXT{});
}

void ImageRuns::StartPendingRun()
{
    const SharedImages alive = manager_.shared_from_this();
    // Taken out before the run starts. Another image arriving before the event is handled can post
    // a second event, which then finds nothing here.
    const std::optional<PendingRun> run = std::exchange(pending_, std::nullopt);
    if (!run)
        return;
    if (run->printScale)
        return RunPrintImages(alive, run->images, *run->printScale);
    const QScopedValueRollback saving(saving_, true);
    // When this returns false, the user gets to choose again.
    if (!RunSaveImages(manager_, run->images))
        ChooseAndSave(Occasion::Menu);
}

void ImageRuns::customEvent(QEvent* event)
{
    if (As<UWM_IMAGEPRINTNEXT>(event) || As<UWM_IMAGESAVENEXT>(event))
        CRetrieveImagesDlg::WhenClosed(*this, [this] { StartPendingRun(); });
}

bool ImageRuns::AsksToSave() const
{
    const Text question = manager_.AreAllSaved() ? Text::AskSaveImages : Text::AskSaveUnsavedImages;
    return AppMessageBoxById(MainWindow(), question, Text::None, BoxButtons::YesNo) == Answer::Yes;
}

void ImageRuns::ChooseAndSave(Occasion occasion)
{
    CSaveImagesDlg dialog(manager_, occasion == Occasion::Menu);
    // The dialog comes back after a save that returned false. Cancelling, a successful save or a
    // request for missing images ends the loop.
    while (dialog.exec() == QDialog::Accepted) {
        if (RequestMissing(dialog, std::nullopt) || RunSaveImages(manager_, dialog.ChosenImages()))
            return;
    }
}

// False when there is nothing to wait for.
bool ImageRuns::RequestMissing(const ImageChoiceDlg& choice, std::optional<double> printScale)
{
    const QList<int> missing = Missing(choice.ChosenImages());
    if (missing.isEmpty() || !manager_.Session())
        return false;
    pending_ = {choice.ChosenImages(), printScale};
    manager_.Session()->RequestImages(ImageRequest(missing, choice.IsAllChosen()));
    return true;
}

QList<int> ImageRuns::Missing(QList<int> images) const
{
    images.removeIf([this](int number) { return manager_.GetImgWnd(number) != nullptr; });
    return images;
}

QString ImageRequest(const QList<int>& missing, bool wholeDocument)
{
    QStringList commands;
    for (const int number : missing)
        commands << Format(".gi%d", number);
    // Images 3 and 5 give ".gi3;.gi5". A choice of the whole document gives ".gia", however few
    // are missing.
    return wholeDocument ? ".gia" : commands.join(';');
}

} // namespace korva
