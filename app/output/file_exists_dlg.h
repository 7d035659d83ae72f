// Asks what to do about a file that is already there.
#pragma once

#include "app/support/string_table.h"

class QWidget;

namespace korva {

enum class FileExistsChoice {
    Ended = 0, // the dialog went with its owner, unanswered
    Escaped = 2,
    Append = 91,
    Replace = 92,
    Rename = 93,
};

FileExistsChoice RunFileExistsDlg(const QString& path, Text caption, QWidget* owner);

} // namespace korva
