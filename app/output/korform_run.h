// Runs the formatter on a file, with the questions and messages around it.
#pragma once

#include "app/output/korform_options.h"
#include "app/support/file_dialog.h"

namespace korva {

enum class ExistingOutput { Ask, Append, Replace };

FileChoice KorformOutputChoice();

// Proposes a name for an output that has none, and checks the path. False when the user must give another.
bool SettleKorformOutput(const QString& input, QString& output, QWidget* owner);

// The user may name another output. The owner must outlive the call.
bool RunKorform(const QString& input, QString& output, ExistingOutput existing, QWidget* owner,
                const KorformOptions& options);

} // namespace korva
