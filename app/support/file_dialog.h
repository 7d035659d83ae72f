// Lets the user pick a file with Qt's dialog, in terms of DOS paths.
#pragma once

#include "platform/desktop/help.h"

#include <QStringList>

class QWidget;

namespace korva {

struct FileChoice {
    enum class Mode { Existing, ExistingOrNew, Save };

    QString title;
    QStringList filters; // such as "Text files (*.txt)"; "*.*" matches every name
    Mode mode = Mode::Existing;
    QString directory; // ignored unless it exists
    QString name;
    HelpContext helpContext = HelpContext::None;
};

// Empty when the user cancels, or when the owner goes meanwhile. Never asks about overwriting.
QString ChooseFile(const FileChoice& choice, QWidget* owner = nullptr);

} // namespace korva
