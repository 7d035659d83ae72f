// The session's image commands: each shows an image that is at hand, or asks the host for it.
#pragma once

#include "app/images/session_images.h"
#include "app/session/session.h"

namespace korva {

class ImageCommands {
public:
    ImageCommands(Session& session, SessionImages& images, QMdiArea& area);

    // False for a command that is not one of these.
    bool OnCommand(Command command);

private:
    void GoToImage(int number);
    void StepImage(int delta);
    void HandleImageCommand(const QString& text, Command command, Chaining chaining = Chaining::No);
    void OnAdjacentImage(Command command);
    void OnGoToImage();
    void OnShowFirstImage();
    void OnShowImage();
    void OnResendImage();

    Session& session_;
    SessionImages& images_;
    QMdiArea& area_;
};

} // namespace korva
