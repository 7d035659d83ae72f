// What the three kinds of DDE transaction do. Names are compared without regard to case.
#pragma once

#include "app/dde/dde_frame.h"

#include <optional>

namespace korva {

struct ExecuteCommand {
    QString name; // in upper case
    QString arguments;
};

// Takes "[NAME(arguments)]" apart; nothing without an opening parenthesis.
std::optional<ExecuteCommand> ParseExecuteCommand(const QString& text);

// Nothing, or false, for a transaction that is not processed.
std::optional<QString> DdeKorvaRequest(DdeFrame& frame, const QString& item);
bool DdeKorvaExecute(DdeFrame& frame, const QString& text);
bool DdeKorvaPoke(DdeFrame& frame, const QString& item, const QString& value);

} // namespace korva
