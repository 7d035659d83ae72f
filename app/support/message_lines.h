// The Messages window, which collects diagnostics and notices without interrupting the user.
#pragma once

#include "app/support/file_copy.h"
#include "app/support/string_table.h"

#include <QStringList>

#include <functional>

namespace korva {

// Opens the window when it is not open.
void AddMessageLine(const QString& text);

// The string is a format for the arguments.
template <typename... Arguments>
void AddMessageLineById(Text id, const Arguments&... arguments)
{
    if (const QString text = FormatText(id, arguments...); !text.isEmpty())
        AddMessageLine(text);
}

void AddFileErrorLine(FileError cause, const QString& file);

// What the window's Save button hands its lines to; false from it is reported as a failure.
void SetMessageLineSaver(std::function<bool(const QStringList&)> saver);

} // namespace korva
