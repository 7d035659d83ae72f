#include "app/session/image_commands.h"

#include "app/session/command_texts.h"
#include "app/session/research_commands.h"
#include "app/support/go_to_dlg.h"
#include "app/support/messages.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korva {

ImageCommands::ImageCommands(Session& session, SessionImages& images, QMdiArea& area)
    : session_(session), images_(images), area_(area)
{
}

bool ImageCommands::OnCommand(Command command)
{
    if (const int number = kGoToImageCommands.NumberOf(command))
        return UnlessBusy([&] { GoToImage(number); });

    switch (command) {
    case Command::NextImage:
    case Command::PreviousImage:
        return UnlessBusy([&] { OnAdjacentImage(command); });
    case Command::GoToImage:
        return UnlessBusy([this] { OnGoToImage(); });
    case Command::ShowFirstImage:
        return UnlessBusy([this] { OnShowFirstImage(); });
    case Command::ShowAllImages:
        return UnlessBusy([&] { HandleImageCommand(HostCommand(command), command); });
    case Command::ShowImage:
        return UnlessBusy([this] { OnShowImage(); });
    case Command::ResendImage:
        return UnlessBusy([this] { OnResendImage(); });
    case Command::SortImagesAscending:
    case Command::SortImagesDescending:
        return UnlessBusy([&] { images_.SortImages(command == Command::SortImagesAscending); });
    case Command::SaveImages:
        return UnlessBusy([this] { images_.SaveImages(); });
    default:
        return false;
    }
}

void ImageCommands::GoToImage(int number)
{
    if (!images_.ShowLocalImage(number))
        HandleImageCommand(Format(".gi%d", number), Command::GoToImage);
}

void ImageCommands::StepImage(int delta)
{
    if (!images_.ShowLocalImage(images_.GetActiveImg() + delta))
        HandleImageCommand(Format(delta > 0 ? ".ni%d" : ".pi%d", std::abs(delta)), Command::GoToImage);
}

void ImageCommands::HandleImageCommand(const QString& text, Command command, Chaining chaining)
{
    session_.SendString(text + ImageSuffix(images_.GetActiveImg()), command, chaining);
}

void ImageCommands::OnAdjacentImage(Command command)
{
    if (session_.Screen().editor.GetInputText().isEmpty())
        StepImage(command == Command::NextImage ? 1 : -1);
    else
        HandleImageCommand(HostCommand(command), command, Chaining::Requested);
}

void ImageCommands::OnGoToImage()
{
    CGoToImageDlg dialog(NumberFromInput(InputForDialog(session_.Screen()), 1, GoToDialog::kMaximum),
                         &session_.Window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.ChosenMode() == GoToDialog::Mode::GoTo)
        GoToImage(dialog.Number());
    else
        StepImage(dialog.ChosenMode() == GoToDialog::Mode::Back ? -dialog.Number() : dialog.Number());
}

void ImageCommands::OnShowFirstImage()
{
    if (!images_.ShowLocalImage(1))
        HandleImageCommand(HostCommand(Command::ShowFirstImage), Command::ShowFirstImage);
}

// Goes to and fro between the text and its images.
void ImageCommands::OnShowImage()
{
    if (!images_.HasManager())
        session_.SendString(HostCommand(Command::ShowFirstImage), Command::ShowImage);
    else if (area_.currentSubWindow() == &session_.Window())
        area_.activateNextSubWindow();
    else
        area_.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(&session_.Window()));
}

void ImageCommands::OnResendImage()
{
    if (!images_.HasManager())
        return Beep();
    if (AppMessageBoxById(&session_.Window(), Text::ConfirmResend, Text::ResendImage, BoxButtons::OkCancel) !=
        Answer::Ok)
        return;
    images_.MarkActiveForResend();
    HandleImageCommand(Format(".gi%d", images_.GetActiveImg()), Command::ResendImage);
}

} // namespace korva
