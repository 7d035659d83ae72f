// The buttons that can be dragged onto the toolbars, one category at a time.
#pragma once

#include "app/toolbars/command_button.h"

#include <QStackedWidget>

namespace korva {

class ButtonPalette : public QStackedWidget {
    Q_OBJECT

public:
    explicit ButtonPalette(ButtonStyle style);

    static QStringList CategoryNames();
    // Selects the category's first button.
    void ShowCategory(int category);

signals:
    void Selected(korva::Command command);

private:
    QWidget* MakeGrid(const QList<Command>& commands);
    QWidget* MakeList(QList<Command> commands);

    ButtonStyle style_;
};

} // namespace korva
