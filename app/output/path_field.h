// A labelled edit for a DOS path, with its Browse button.
#pragma once

#include "app/support/file_dialog.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korva {

struct PathField {
    QLabel* label;
    QLineEdit* edit;
    QPushButton* browse;

    void SetEnabled(bool enabled) const;
    // With the caret at the end of the text.
    void SetFocus() const;
};

// Adds a row to the grid. The edit gets the object name, and the button that name and "Browse". The file
// dialog starts at what the edit holds.
PathField AddPathField(QGridLayout& grid, const QString& name, const QString& label, const QString& button,
                       const FileChoice& choice);

} // namespace korva
