// The bytes of one tile, read from the stream a buffer at a time and never beyond the tile's recorded end.
#pragma once

#include "include/tpc_codec.h"

#include <cstdint>
#include <span>

namespace korva {

class TileInput {
public:
    // A byte count of 0 means that the tile's end is not recorded. A decoder may stop as many as `slack`
    // bytes before or after the end.
    TileInput(const TpcStreamOps& input, std::span<std::uint8_t> buffer, std::uint32_t byteCount, int slack);

    // 0 after the last byte.
    std::uint8_t Next()
    {
        if (next_ == end_ && !Refill()) {
            --slackLeft_;
            return 0;
        }
        return *next_++;
    }

    // Whether Next() has made up more bytes than it may.
    bool Overrun() const { return slackLeft_ < 0; }

    // Whether the decoder has stopped at the tile's end. If so, the stream stands at the next tile.
    bool Finish();

private:
    bool Refill();

    const TpcStreamOps& input_;
    std::span<std::uint8_t> buffer_;
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    bool recorded_;
    std::int64_t budget_;
    int slackLeft_;
};

} // namespace korva
