// The range of the deep codes' arithmetic coder, which the encoder and the decoder must narrow alike.
#pragma once

#include <bit>
#include <cstdint>

namespace korva {

// The size of the code value, a window that slides over the bits of a tile.
inline constexpr int kCodeBits = 32;

class CoderRange {
public:
    // How much of the code value one count stands for.
    std::uint32_t Unit() const { return unit_; }

    // Narrows the range to a symbol that owns so many counts, at least one, and gives the bits by which the
    // window slides.
    int Narrow(std::uint32_t counts)
    {
        const std::uint32_t width = unit_ * counts;
        const int shift = std::countl_zero(width);
        unit_ = width << shift >> kCountBits;
        return shift;
    }

private:
    static constexpr int kCountBits = 16;

    std::uint32_t unit_ = 0xFFFF;
};

} // namespace korva
