// Turns a screen's layout and values into the bytes that paint it.
#pragma once

#include "tools/practice_host/content.h"

namespace korva::host {

// They fill a layout's {name} references. The header takes client, library, file, database, document and
// browseFormat from here too.
using Values = QHash<QString, QString>;

// A field of a header, or the header itself: its code, its length in that many digits, and the text.
QString WithLength(const QString& text, int digits, const QString& code = {});

QByteArray RenderScreen(const ScreenLayout& layout, Values values);

// Wipes what the user has typed off a screen that otherwise stays.
QByteArray EraseTyping();

} // namespace korva::host
