/*
 * Runs an image manager and a file browser for images opened from disk. Open creates both through
 * Start, and files chosen in the browser go through OpenFiles to AddImageFile, which enables the
 * image commands that OnCommand then carries out. Whether manager_ is set is what counts as open,
 * so code that has let events run must ask IsOpen again before using it. Close clears it and hides
 * the browser.
 */
#include "app/images/saved_images_viewer.h"

#include "app/images/image_notices.h"
#include "app/images/path_case.h"
#include "app/support/go_to_dlg.h"
#include "app/support/message_lines.h"
#include "app/support/messages.h"
#include "platform/desktop/placement.h"

#include <QCoreApplication>

namespace korva {
namespace {

using enum Command;

// Enabled together once an image has been added.
constexpr Command kImageCommands[] = {PreviousImage, NextImage,   GoToImage,           ShowImage,
                                      SaveImages,    PrintImages, SortImagesAscending, SortImagesDescending};

} // namespace

bool SavedImagesViewer::Open()
{
    if (!IsOpen()) {
        if (!CImageManager::Init())
            return false;
        Start();
    }
    // Serves a first opening as well as a ShowImage command while the viewer is open, when the
    // browser may be hidden or behind other windows.
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    return true;
}

bool SavedImagesViewer::Close()
{
    if (!IsOpen())
        return true;
    // The browser is hidden once an image has been opened, and a hidden window would be a poor
    // owner for the question.
    QWidget* owner = dialog_->isVisible() ? dialog_.get() : MainWindow();
    if (manager_->ImageCount() > 0 &&
        AppMessageBoxById(owner, Text::ConfirmCloseImages, Text::None, BoxButtons::OkCancel) != Answer::Ok)
        return false;
    dialog_->hide();
    // Cleared before the windows close, so that whatever this sets off finds the viewer closed and
    // a nested Close returns at once. The local pointer keeps the manager alive until its windows
    // are dealt with.
    if (const SharedImages manager = std::exchange(manager_, nullptr))
        manager->CloseAllImageWnds();
    frame_.States().RemoveCommandStateWindow(this, true);
    emit Closed();
    return true;
}

bool SavedImagesViewer::OnCommand(Command command)
{
    if (!IsOpen())
        return false;
    // Zero stands for a command that names no image number.
    if (const int number = kGoToImageCommands.NumberOf(command)) {
        manager_->ShowImg(number);
        return true;
    }
    switch (command) {
    case PreviousImage:
    case NextImage:
        // From image 3, NextImage asks for 4 and PreviousImage for 2.
        manager_->ShowImg(manager_->GetActiveImg() + (command == NextImage ? 1 : -1));
        return true;
    case GoToImage:
        OnGoToImageDlg();
        return true;
    case ShowImage:
        return Open();
    case SaveImages:
        manager_->Runs().SaveImages(ImageRuns::Occasion::Menu);
        return true;
    case PrintImages:
        manager_->Runs().PrintImages();
        return true;
    case SortImagesAscending:
    case SortImagesDescending:
        manager_->SortImages(command == SortImagesAscending);
        return true;
    default:
        return false;
    }
}

void SavedImagesViewer::Start()
{
    manager_ = std::make_shared<CImageManager>(frame_, this);
    // With the manager as receiver, Qt drops the connection when the manager is destroyed, so
    // reopening does not pile up connections.
    connect(&ImageNotices::Instance(), &ImageNotices::PreferencesChanged, manager_.get(),
            &CImageManager::ApplyPreferences);

    // Replaces the browser left over from an earlier opening. Close could not destroy it, since it
    // may be running from that browser's own signal.
    dialog_ = std::make_unique<COpenSavedImagesDlg>();
    connect(dialog_.get(), &COpenSavedImagesDlg::FilesChosen, this, &SavedImagesViewer::OpenFiles);
    connect(dialog_.get(), &COpenSavedImagesDlg::CloseRequested, this, &SavedImagesViewer::Close);

    CommandStates& states = frame_.States();
    states.AddCommandStateWindow(this, this, true);
    states.SetToggleCommand(this, SignOn);
    states.EnableCommand(this, SignOn);
    states.ApplyCommandStates(this);
}

void SavedImagesViewer::OpenFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        // Asked for every path, because the event processing below may have closed the viewer. A
        // path that AddImageFile turns down ends the batch, even if that file was merely open
        // already.
        if (!IsOpen() || !AddImageFile(UpperCasePath(path)))
            return;
        dialog_->hide();
        // Each image appears as it is opened, but the user cannot act before the last.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

bool SavedImagesViewer::AddImageFile(const QString& path)
{
    if (const ImageRecord* open = manager_->FindImgByPath(path)) {
        AddMessageLineById(Text::ImageAlreadyOpen, path);
        manager_->ShowImg(open->Image().Number());
        return false;
    }
    // Images are numbered from 1 in the order of opening: with two open, the next is <3>.
    const int number = manager_->ImageCount() + 1;
    if (!manager_->InsertSavedImg(Format("<%d> - %s", number, path), path))
        return false;

    CommandStates& states = frame_.States();
    states.SetWindowImageToolbar(this, true);
    // There are direct commands for the first few numbers alone; later images are reached by
    // stepping or through the go-to dialog.
    if (number <= kGoToImageCommands.count)
        states.EnableCommand(this, kGoToImageCommands.At(number));
    for (const Command command : kImageCommands)
        states.EnableCommand(this, command);
    states.ApplyCommandStates(this);
    return true;
}

void SavedImagesViewer::OnGoToImageDlg()
{
    const int active = manager_->GetActiveImg();
    CGoToImageDlg dialog(active, MainWindow());
    // The dialog runs an event loop, during which the viewer may have been closed.
    if (dialog.exec() != QDialog::Accepted || !IsOpen())
        return;
    int target = dialog.Number();
    // The number is a distance in the other two modes. With image 5 active and 2 entered, Back
    // gives 3, forward gives 7 and GoTo gives 2.
    if (dialog.ChosenMode() != GoToDialog::Mode::GoTo)
        target = dialog.ChosenMode() == GoToDialog::Mode::Back ? active - target : active + target;
    // Either direction can lead past the ends, so the target is looked up before it is shown.
    if (manager_->GetImgWnd(target))
        manager_->ShowImg(target);
    else
        ShowMessage(Text::InvalidImageNumber);
}

} // namespace korva
