#include "tools/table_maker/codebook.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <vector>

namespace korva {
namespace {

constexpr int kPatternBits = kMaxPatternBytes * kPixelsPerByte;
constexpr int kRefinements = 3;

// White and black have their run symbols, but attract blocks like any pattern. They lead the list.
constexpr std::size_t kFixedPatterns = 2;

struct Sample {
    std::uint32_t pixels;
    int count;
    int distance = kPatternBits; // to the nearest pattern so far
};

std::vector<Sample> CountSamples(std::span<const PageBlock> blocks)
{
    std::map<std::uint32_t, int> counts;
    for (const PageBlock& block : blocks) {
        if (block.pixels != 0)
            ++counts[block.pixels];
    }
    std::vector<Sample> samples;
    for (const auto& [pixels, count] : counts)
        samples.push_back({pixels, count});
    return samples;
}

// Again and again, adds the block that is worst served so far.
std::vector<std::uint32_t> ChoosePatterns(const BlockFamily& family, std::vector<Sample> samples)
{
    std::vector<std::uint32_t> patterns;
    const auto add = [&](std::uint32_t pattern) {
        patterns.push_back(pattern);
        for (Sample& sample : samples)
            sample.distance = std::min(sample.distance, std::popcount(sample.pixels ^ pattern));
    };
    const auto error = [](const Sample& sample) { return sample.count * sample.distance * sample.distance; };

    add(0);
    add(BlackPattern(family));
    for (int symbol = kFirstPattern; symbol < kSymbolCount; ++symbol)
        add(std::ranges::max_element(samples, {}, error)->pixels);
    return patterns;
}

// Gives each pixel of a pattern the colour that it has in most of the blocks that the pattern stands for.
void Refine(std::vector<std::uint32_t>& patterns, std::span<const Sample> samples)
{
    std::vector<std::array<int, kPatternBits>> votes(patterns.size());
    for (const Sample& sample : samples) {
        auto& tally = votes[NearestPattern(patterns, {sample.pixels, ~0U})];
        for (int bit = 0; bit < kPatternBits; ++bit)
            tally[bit] += sample.pixels >> bit & 1 ? sample.count : -sample.count;
    }
    for (std::size_t index = kFixedPatterns; index < patterns.size(); ++index) {
        for (int bit = 0; bit < kPatternBits; ++bit) {
            if (votes[index][bit] > 0)
                patterns[index] |= 1U << bit;
            else if (votes[index][bit] < 0)
                patterns[index] &= ~(1U << bit);
        }
    }
}

} // namespace

void TrainCodebook(const BlockFamily& family, std::span<const PageBlock> blocks, CodecTables& tables)
{
    const std::vector<Sample> samples = CountSamples(blocks);
    std::vector<std::uint32_t> patterns = ChoosePatterns(family, samples);
    for (int round = 0; round < kRefinements; ++round)
        Refine(patterns, samples);

    auto byte = tables.codebook.begin() + kFirstPattern * family.PatternBytes();
    for (const std::uint32_t pattern : std::span(patterns).subspan(kFixedPatterns)) {
        for (int place = family.PatternBytes() - 1; place >= 0; --place)
            *byte++ = static_cast<std::uint8_t>(pattern >> place * kPixelsPerByte);
    }
}

} // namespace korva
