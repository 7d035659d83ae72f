/*
 * Follows the images of a session from document to document. current_ holds the manager of the
 * document in hand; on leaving it, CrossingDocumentBounds offers or starts the saving, closes the
 * windows and parks the manager, from where ReviveParked can fetch it back. Saving may run dialogs
 * in which this object is destroyed, so the code there checks a QPointer before touching members
 * again. made_ holds weak pointers, through which managers kept alive by a run can still be
 * reached.
 */
#include "app/images/session_images.h"

#include "app/images/image_manager.h"
#include "app/images/image_notices.h"
#include "app/images/retrieve_images_dlg.h"
#include "app/support/debug_log.h"
#include "app/support/messages.h"

#include <QMdiSubWindow>

namespace korva {
namespace {

using enum Command;

// Has the manager keep all its images, and go.
struct UWM_CLOSEIMAGEMANAGER {
    // Close picks out the pending events of this type by its number.
    static constexpr int kType = 0x498;
    SharedImages manager;
};

constexpr int kMostImages = 32767;

constexpr Command kManagerCommands[] = {NextImage,           PreviousImage,
                                        Command::SaveImages, Command::PrintImages,
                                        SortImagesAscending, SortImagesDescending};

} // namespace

SessionImages::SessionImages(ImageOwner& owner, Workspace& frame, CBstream& stream)
    : owner_(owner), frame_(frame), stream_(stream)
{
    // The manager comes and goes while this connection stays, hence the test within.
    connect(&ImageNotices::Instance(), &ImageNotices::PreferencesChanged, this, [this](const auto& before) {
        if (current_)
            current_->ApplyPreferences(before);
    });
}

SessionImages::~SessionImages()
{
    // A manager that a run still holds was given the owner at its creation, and has to be told
    // before that goes.
    Disown();
}

bool SessionImages::DisplayNewImage(const QString& tempFile, const SgmlImageInfo& info)
{
    // The patent number decides: the same one may bring back the parked images, another one means
    // that the current document has been left.
    if (info.PATENT_NO == patent_) {
        ReviveParked();
    } else if (current_) {
        WriteSessionLog(
            Format("CrossingDocumentBounds() from DisplayNewImage()\n"
                   "        Filename=|%s|  PatentNum=|%s|  ImagePat=|%s|\n",
                   tempFile, info.PATENT_NO, patent_));
        // Which also means that nobody is asked anything.
        owner_.SetChainedCommand();
        CrossingDocumentBounds();
    }
    // What is still parked here was not revived, so it does not belong to the document in hand.
    parked_.reset();
    patent_ = info.PATENT_NO;
    identity_ = DocumentIdentity(owner_.Header());
    toResend_.reset();

    // Even an image that is refused below belongs to the document that it names.
    const int count = LeadingNumber(info.TOTAL_PAGES);
    if (!current_ && count > 0 && count <= kMostImages && !CreateManager(count))
        return false;
    // Past this test current_ is set. Without a manager, count was below 1 or above kMostImages,
    // and both are refused here: with count 0, number 1 fails as 1 > 0.
    const int number = LeadingNumber(info.NEW_PAGE_NO);
    if (number < 1 || number > count || count > kMostImages)
        return Refuse(Text::InvalidImagePage);
    // A page already in hand is loaded anew, as after a request to resend it.
    if (current_->GetImgWnd(number))
        return current_->ReloadImg(info.TITLE_BAR, tempFile, number, info.COMPRESSION_TYPE);
    return current_->InsertDownloadedImg(info.TITLE_BAR, tempFile, number, info.COMPRESSION_TYPE);
}

bool SessionImages::ShowLocalImage(int number)
{
    ReviveParked();
    // The exchange uses up the mark. With image 3 marked, the first call for 3 returns false, so
    // that the host is asked, and the next one shows it.
    return current_ && std::exchange(toResend_, std::nullopt) != number && current_->ShowImg(number);
}

int SessionImages::GetActiveImg() const
{
    return current_ ? current_->GetActiveImg() : 0;
}

void SessionImages::ClearActiveImg()
{
    if (current_)
        current_->ClearActiveImg();
}

void SessionImages::OnNewScreen(bool interrupting)
{
    // An empty reason means staying, which is also the answer without a manager.
    const QString reason = current_ ? identity_.ReasonToLeave(owner_.Header(), interrupting) : QString();
    if (reason.isEmpty())
        return;
    WriteSessionLog(reason);
    CrossingDocumentBounds();
}

void SessionImages::SortImages(bool ascending)
{
    if (current_)
        current_->SortImages(ascending);
}

void SessionImages::SaveImages()
{
    if (current_)
        current_->Runs().SaveImages(ImageRuns::Occasion::Menu);
}

void SessionImages::PrintImages()
{
    if (current_)
        current_->Runs().PrintImages();
}

bool SessionImages::Close()
{
    const QPointer self(this);
    // Keeps the manager within reach for the end of this method, even though crossing may drop it
    // from the members.
    SharedImages last = current_ ? current_ : parked_;
    CrossingDocumentBounds();
    // An unattended crossing has just posted its saving to this object. It is carried out now, as
    // the event would be lost with the object.
    if (self)
        QCoreApplication::sendPostedEvents(this, UWM_CLOSEIMAGEMANAGER::kType);
    if (!self)
        return true;
    Disown();
    parked_.reset();
    // Copied, so that the check at the end needs no member after the run has been started.
    const auto made = made_;
    // The exchange empties last, so the reference ends with this statement and does not make the
    // manager look alive below.
    if (last)
        std::exchange(last, nullptr)->Runs().StartPendingRun();
    return std::ranges::all_of(made, &std::weak_ptr<CImageManager>::expired);
}

void SessionImages::OnImageError(Text message)
{
    CRetrieveImagesDlg::WhenClosed(*this, [message] { ShowMessage(message); });
}

void SessionImages::customEvent(QEvent* event)
{
    // Taken out of the event, so that the manager is released here and not when the event is
    // destroyed.
    if (auto* closing = As<UWM_CLOSEIMAGEMANAGER>(event))
        std::exchange(closing->manager, nullptr)->Runs().SaveAllImages();
}

void SessionImages::CrossingDocumentBounds()
{
    // Saving below can run dialogs, and a new screen arriving meanwhile must not start a second
    // crossing.
    if (!current_ || crossing_)
        return;
    const QPointer self(this);
    const SharedImages manager = current_;
    parked_.reset();
    crossing_ = true;
    // With nobody to ask, the saving is posted and the event's own pointer keeps the manager alive
    // until then. Otherwise AutoSave goes before PromptSave, and with neither set nothing is saved
    // here.
    const bool unattended = owner_.Sink().IsChainedCommand() || owner_.IsUnattended();
    if (unattended)
        Post(*this, UWM_CLOSEIMAGEMANAGER{manager});
    else if (ImagePrefs().AutoSave)
        manager->Runs().SaveAllImages();
    else if (ImagePrefs().PromptSave)
        manager->Runs().SaveImages(ImageRuns::Occasion::LeavingDocument);
    manager->CloseAllImageWnds();
    if (!self)
        return;

    current_.reset();
    // After an unattended crossing the posted event has the manager save and go, so there is
    // nothing to come back to.
    parked_ = unattended ? nullptr : manager;
    crossing_ = false;
    EnableImageCommands();
    // Queued, so that the callback, which may close the window, runs after the callers of this
    // method have returned. The exchange makes it run once.
    if (afterCrossing_)
        QMetaObject::invokeMethod(this, std::exchange(afterCrossing_, {}), Qt::QueuedConnection);
}

void SessionImages::ReviveParked()
{
    // Asks more than DisplayNewImage does: an equal patent number does not suffice, the identity
    // must match the header too.
    if (current_ || !parked_ || !identity_.IsSameDocument(owner_.Header()))
        return;
    current_ = std::move(parked_);
    // The document may have been reached in another state this time.
    identity_ = DocumentIdentity(owner_.Header());
    EnableImageCommands();
}

bool SessionImages::CreateManager(int imageCount)
{
    if (!CImageManager::Init())
        return false;
    current_ = std::make_shared<CImageManager>(frame_, owner_, stream_, imageCount);
    // Dropped here, or the list would grow with each document.
    std::erase_if(made_, std::mem_fn(&std::weak_ptr<CImageManager>::expired));
    made_.push_back(current_);
    EnableImageCommands();
    return true;
}

// Or disables them, when there is no manager.
void SessionImages::EnableImageCommands()
{
    CommandStates& states = frame_.States();
    const WindowId window = &owner_.SubWindow();
    // With 3 images, the commands for 1 to 3 are enabled and the rest disabled, including those
    // left on by a larger document before.
    for (int number = 1; number <= kGoToImageCommands.count; ++number)
        states.SetCommandEnabled(window, kGoToImageCommands.At(number),
                                 current_ && number <= current_->ImageCount());
    for (const Command command : kManagerCommands)
        states.SetCommandEnabled(window, command, HasManager());
    states.SetWindowImageToolbar(window, HasManager());
    states.ApplyCommandStates(window);
}

void SessionImages::Disown()
{
    for (const auto& made : made_) {
        // The lock fails for a manager that has already gone, and otherwise keeps it alive during
        // the call.
        if (const SharedImages manager = made.lock())
            manager->OnOwnerClose();
    }
}

} // namespace korva
