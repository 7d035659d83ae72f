// Makes host image files (.tsc), as a host does.
#pragma once

#include "include/tpc_codec.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QSysInfo>

#include <optional>

namespace korva {

// The native directory of the tables that the build makes and a first run installs.
QString ShippedTableDirectory();

struct EncodeOptions {
    TpcCompression compression = TpcCompression::Deep300; // or Base300, Base200, Deep200, DeepGeneral
    int rowsPerTile = 768;
    QSysInfo::Endian byteOrder = QSysInfo::LittleEndian;
    QString tableDirectory = ShippedTableDirectory();
};

// The page may have any format; what is darker than mid-gray becomes black. The codes are lossy: each block
// of the page becomes the nearest pattern of the codebook. Nothing for another code, an empty or oversized
// page, too many tiles, or tables that are unreadable or have no room for a symbol that the page needs.
std::optional<QByteArray> EncodeImageFile(const QImage& page, const EncodeOptions& options = {});

} // namespace korva
