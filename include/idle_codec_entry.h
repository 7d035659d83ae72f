// Defines an entry of a codec library that returns at once, having done nothing.
#pragma once

#include "include/tpc_codec.h"

#define KORVA_IDLE_ENTRY(name)                                                                        \
    TpcResult name(TpcGroupRecord*, const TpcStreamOps*, const TpcStreamOps*, const TpcTileCallback*, \
                   TpcDecodeContext*)                                                                 \
    {                                                                                                 \
        return TpcResult::Done;                                                                       \
    }
