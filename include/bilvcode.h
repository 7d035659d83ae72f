// BILVCODE: decodes the host's bilevel codes, with the tables in WIN.INI [TPICTCOM] TPCPATH, and Group 4.
//
// A 1-bit row holds the whole bytes that the box touches, a set bit black. An 8-bit row holds grays, 0 black.
#pragma once

#include "include/export.h"
#include "include/tpc_codec.h"

namespace korva {

enum class TpcReductionIndex : int { OneToOne = 0, TwoToOne = 1, ThreeToOne = 2, FourToOne = 3 };
enum class TpcDepthIndex : int { Bits1 = 0, Bits4 = 1, Bits8 = 2 };

// Decodes a codec stream from its header on, and fills `group` from it. One bit a pixel is never reduced, and
// eight bits always are.
KORVA_EXPORT TpcResult TPC_DECOMPRESS_BINARY_DATA(TpcReductionIndex reduction, TpcDepthIndex depth,
                                                  TpcGroupRecord* group, const TpcStreamOps* input,
                                                  const TpcStreamOps* output,
                                                  const TpcTileCallback* tileCallback,
                                                  TpcDecodeContext* context);

// These go on from the end of the group record.
KORVA_EXPORT TpcCodecEntry TPC_300DPI_1TO1_MODE;
KORVA_EXPORT TpcCodecEntry TPC_200DPI_1TO1_MODE;
KORVA_EXPORT TpcCodecEntry TPC_GENBIN_1TO1_MODE;
KORVA_EXPORT TpcCodecEntry TPC_DECODE_DRIVER;

// ITU-T T.6 data do not tell the size of their image, so the caller puts it in `group`.
KORVA_EXPORT TpcCodecEntry TPC_GROUP4_1BIT_1_TO_1_DECOMP;
KORVA_EXPORT TpcCodecEntry TPC_GROUP4_8BIT_2_TO_1_DECOMP;
KORVA_EXPORT TpcCodecEntry TPC_GROUP4_8BIT_4_TO_1_DECOMP;

} // namespace korva
