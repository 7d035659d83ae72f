// The client validation program's string table and message boxes.
#pragma once

#include "app/support/messages.h"

namespace korva {

inline constexpr char kValidationTitle[] = "Client Validation";

enum class ClientText {
    InvalidFirstColumn = 102,
    DataFileNotOpened = 103,
    BlankId = 104,
    BlankDescription = 106,
    DescriptionsCut = 107,
    NoSelection = 109,
    InvalidWindow = 110,
    AnswerNotDelivered = 111,
    BadCommandLine = 113,
    NoAdminIni = 114,
    NoClientIni = 115,
    NoDataFile = 116,
    AnswerNotSent = 117,
    DataFileNotNamed = 118,
};

// Fills in %1 and %2. Gives false, so that a failing step can return it.
bool ShowClientMessage(ClientText id, const QString& first = {}, const QString& second = {});

} // namespace korva
