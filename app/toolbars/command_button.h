// One button of a toolbar, or of the palette from which the toolbars are filled.
#pragma once

#include "app/toolbars/button_table.h"

#include <QToolButton>

namespace korva {

enum class ButtonStyle { Picture, Text, Small };

class CommandButton : public QToolButton {
    Q_OBJECT

public:
    CommandButton(ButtonStyle style, Command command);

    Command GetCommand() const { return command_; }
    // The command must be one that has a button. Its number becomes the object name, as in "button32795".
    void SetCommand(Command command);

    static QSize PictureSize(ButtonStyle style);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    ButtonStyle style_;
    Command command_ = Command::None;
};

} // namespace korva
