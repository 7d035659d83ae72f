/*
 * Reads a tile in bufferfuls while counting down its byte budget, so that missing or surplus bytes
 * show up as slack used or budget left.
 */
#include "imaging/bilevel/tile_input.h"

#include <algorithm>

namespace korva {
namespace {

constexpr std::int64_t kUnrecordedBudget = 10'000'000;

} // namespace

TileInput::TileInput(const TpcStreamOps& input, std::span<std::uint8_t> buffer, std::uint32_t byteCount,
                     int slack)
    : input_(input),
      buffer_(buffer),
      recorded_(byteCount != 0),
      budget_(recorded_ ? byteCount : kUnrecordedBudget),
      slackLeft_(slack)
{
}

bool TileInput::Finish()
{
    if (!recorded_)
        return true;
    // The unread bytes in the buffer and in the stream together are the distance to the tile's
    // end.
    if (end_ - next_ + budget_ > slackLeft_)
        return false;
    // Reads off the rest; a budget still left after that means that the stream failed.
    while (Refill()) {
    }
    return budget_ == 0;
}

bool TileInput::Refill()
{
    const int wanted = static_cast<int>(std::min<std::int64_t>(std::ssize(buffer_), budget_));
    const int count = wanted == 0 ? 0 : input_.transfer(buffer_.data(), 1, wanted, input_.stream);
    if (count <= 0) {
        // Zeros may pad a tile, but not stand in for bytes that are missing from it.
        if (recorded_ && budget_ > 0)
            slackLeft_ = std::min(slackLeft_, 0);
        return false;
    }
    budget_ -= count;
    next_ = buffer_.data();
    end_ = next_ + count;
    return true;
}

} // namespace korva
