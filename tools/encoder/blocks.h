// Cuts a page into blocks, and finds for each the nearest that a codebook can express.
#pragma once

#include "imaging/bilevel/format/tables.h"

#include <QHash>
#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

namespace korva {

// Pixels as CodecTables::Pattern() numbers them, a set bit black.
struct PageBlock {
    std::uint32_t pixels;
    std::uint32_t mask; // the pixels that lie on the page
};

std::uint32_t BlackPattern(const BlockFamily& family);

// The index of the first of the patterns that differ from the block in the fewest pixels.
std::size_t NearestPattern(std::span<const std::uint32_t> patterns, PageBlock block);

class BilevelPage {
public:
    explicit BilevelPage(const QImage& image);

    // Of the tile of these rows, in the order of coding.
    std::vector<PageBlock> Blocks(const BlockFamily& family, int top, int rows) const;

private:
    QImage image_;
};

class Quantizer {
public:
    Quantizer(const BlockFamily& family, const CodecTables& tables);

    // For each block kWhiteBlock, kBlackBlock or the symbol of a pattern.
    std::vector<std::uint8_t> Match(std::span<const PageBlock> blocks);

private:
    std::uint8_t Match(PageBlock block);

    std::vector<std::uint32_t> patterns_;
    std::vector<std::uint8_t> blocks_;
    QHash<std::pair<std::uint32_t, std::uint32_t>, std::uint8_t> known_;
};

} // namespace korva
