// Lets the user pick a file with Qt's dialog, in terms of DOS paths.
#pragma once

#include <QStringList>

class QWidget;

namespace korva {

// The help context of a file dialog that has none of its own.
inline constexpr int kFileDialogHelp = 275;

struct FileChoice {
    enum class Mode { Existing, ExistingOrNew, Save };

    QString title;
    QStringList filters; // such as "Text files (*.txt)"; "*.*" matches every name
    Mode mode = Mode::Existing;
    QString directory; // ignored unless it exists
    QString name;
    int helpContext = 0;
};

// Empty when the user cancels, or when the owner goes meanwhile. Never asks about overwriting.
QString ChooseFile(const FileChoice& choice, QWidget* owner = nullptr);

} // namespace korva
