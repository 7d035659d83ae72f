/*
 * Reduces an image to black and white, packs its blocks of pixels into 32-bit words and finds a
 * symbol for each. A block carries a mask of the pixels that lie on the page, and the search
 * compares under that mask, so what hangs over the edge costs nothing. Quantizer remembers its
 * answers, so a block that recurs is searched for once.
 */
#include "tools/encoder/blocks.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace korva {

std::uint32_t BlackPattern(const BlockFamily& family)
{
    return ~0U >> (kMaxPatternBytes - family.PatternBytes()) * kPixelsPerByte;
}

std::size_t NearestPattern(std::span<const std::uint32_t> patterns, PageBlock block)
{
    std::size_t nearest = 0;
    int fewest = std::numeric_limits<int>::max();
    for (std::size_t index = 0; index < patterns.size() && fewest > 0; ++index) {
        const int differences = std::popcount((patterns[index] ^ block.pixels) & block.mask);
        if (differences < fewest) {
            fewest = differences;
            nearest = index;
        }
    }
    return nearest;
}

BilevelPage::BilevelPage(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither))
{
    // Blocks() takes a set bit for black, so the bits are flipped when color 1 is the lighter.
    if (qGray(image_.color(1)) > qGray(image_.color(0)))
        image_.invertPixels();
}

std::vector<PageBlock> BilevelPage::Blocks(const BlockFamily& family, int top, int rows) const
{
    const int width = image_.width();
    const int blocksPerRow = family.BlocksPerRow(width);
    // Rounds up, so that 10 rows in blocks 4 high make 3 groups, the last partly masked.
    const int groups = (rows + family.blockHeight - 1) / family.blockHeight;
    const std::uint32_t wholeRow = (1U << family.blockWidth) - 1;

    std::vector<PageBlock> blocks(static_cast<std::size_t>(groups) * blocksPerRow);
    for (int row = 0; row < rows; ++row) {
        const uchar* line = image_.constScanLine(top + row);
        // The top row takes the highest bits: in a block of 4 by 4, row 0 moves up by 12 and row 3
        // by 0.
        const int place = (family.blockHeight - 1 - row % family.blockHeight) * family.blockWidth;
        PageBlock* block = &blocks[static_cast<std::size_t>(row / family.blockHeight) * blocksPerRow];
        for (int x = 0; x < width; x += family.blockWidth, ++block) {
            const int beyondEdge = x + family.blockWidth > width ? x + family.blockWidth - width : 0;
            // On a page 10 wide, the block of 4 at x = 8 reaches 2 pixels too far, so 1111 becomes
            // 1100.
            const std::uint32_t mask = wholeRow >> beyondEdge << beyondEdge;
            // A block's row must lie within one byte, or the shift would turn negative.
            const int shift = kPixelsPerByte - family.blockWidth - x % kPixelsPerByte;
            block->pixels |= (line[x / kPixelsPerByte] >> shift & mask) << place;
            block->mask |= mask << place;
        }
    }
    return blocks;
}

// The two lists run in parallel: an index found in patterns_ picks the symbol from blocks_. White
// and black come first and so win ties.
Quantizer::Quantizer(const BlockFamily& family, const CodecTables& tables)
    : patterns_{0, BlackPattern(family)}, blocks_{kWhiteBlock, kBlackBlock}
{
    for (int symbol = kFirstPattern; symbol < kSymbolCount; ++symbol) {
        patterns_.push_back(tables.Pattern(family, symbol));
        blocks_.push_back(symbol);
    }
}

std::vector<std::uint8_t> Quantizer::Match(std::span<const PageBlock> blocks)
{
    std::vector<std::uint8_t> matches(blocks.size());
    std::ranges::transform(blocks, matches.begin(), [this](PageBlock block) { return Match(block); });
    return matches;
}

std::uint8_t Quantizer::Match(PageBlock block)
{
    if (block.pixels == 0)
        return kWhiteBlock;
    auto match = known_.find({block.pixels, block.mask});
    if (match == known_.end())
        match = known_.insert({block.pixels, block.mask}, blocks_[NearestPattern(patterns_, block)]);
    return *match;
}

} // namespace korva
