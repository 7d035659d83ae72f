// The arithmetic coding of the symbols of a deep tile.
#pragma once

#include "imaging/bilevel/format/tables.h"

#include <QByteArray>

#include <optional>
#include <span>

namespace korva {

// Nothing when the tables give one of the symbols no probability.
std::optional<QByteArray> EncodeDeepTile(std::span<const std::uint8_t> symbols, const BlockFamily& family,
                                         const CodecTables& tables, int width);

} // namespace korva
