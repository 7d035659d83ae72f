// Builds the texts that go to the host from commands and from what the user has typed.
#pragma once

#include "app/commands/command_table.h"
#include "app/session/session.h"

namespace korva {

// As the command table has it.
QString HostCommand(Command command);

// The command, and after it any input, joined as `mode` says.
QString WithInput(const QString& command, Input mode, const QString& input);

// The number that the input is, but no more than the limit; otherwise the fallback.
int NumberFromInput(const QString& input, int fallback, int limit);

// The host counts from the image that the user has in front, so an image command names that one.
QString ImageSuffix(int activeImage);

struct EnteredCommand {
    QString text;
    Chaining chaining = Chaining::No;

    bool operator==(const EnteredCommand&) const = default;
};

// What Enter sends for the input text.
EnteredCommand ConvertInput(const QString& input, int activeImage);

} // namespace korva
