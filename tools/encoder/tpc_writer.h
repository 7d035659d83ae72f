// The wrappings of coded tiles: the codec stream, and the TPC file whose strip it is.
#pragma once

#include "include/tpc_codec.h"

#include <QByteArrayList>
#include <QSize>
#include <QSysInfo>

namespace korva {

QByteArray MakeCodecStream(QSize size, TpcCompression compression, int rowsPerTile,
                           const QByteArrayList& tiles);

// Of one bit a pixel. The strip ends the file.
QByteArray MakeTpcFile(QSize size, TpcCompression compression, const QByteArray& strip,
                       QSysInfo::Endian byteOrder = QSysInfo::LittleEndian);

} // namespace korva
