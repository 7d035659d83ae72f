// The files that a save run is to write.
#pragma once

#include "app/images/image_formats.h"
#include "platform/text.h"

namespace korva {

struct SaveListEntry {
    int number;
    QString name;      // without an extension
    int format;        // a position in ImageFormatTable
    QString directory; // ends in a backslash

    const SaveFormat& SavedFormat() const { return ImageFormatTable[format]; }
    QString FileName() const { return name + '.' + SavedFormat().extension; }
    QString Path() const { return directory + FileName(); }
};

using SaveList = QList<SaveListEntry>;

// What the files are called unless the user says otherwise.
inline constexpr char kImageBaseName[] = "image";

inline QString NumberedName(const QString& base, int number)
{
    return Format("%s%03d", base, number);
}

} // namespace korva
