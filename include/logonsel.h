// LOGONSEL: the list of logon IDs from which a user may choose at sign-on.
#pragma once

#include "include/export.h"

#include <cstdint>

class QDialog;
class QWidget;

namespace korva {

inline constexpr int kMaxLogonIdLength = 100;

// Non-zero when an ID was chosen and written to `id`, which has room for kMaxLogonIdLength characters and a
// terminator. `*dialog` holds the dialog while it runs, so that the caller can end it.
KORVA_EXPORT std::int16_t SHOWIDLOGONDLG(QWidget* owner, char* id, QDialog** dialog);

// Edits the list.
KORVA_EXPORT std::int16_t SHOWIDSETUPDLG(QWidget* owner);

} // namespace korva
