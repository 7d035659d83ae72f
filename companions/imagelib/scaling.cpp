/*
 * Computes a scaled picture in whole numbers, one new row at a time. Two Axis objects first work
 * out which source pixels each new column and row covers, and with what weights. Fill then has a
 * columns object add up the covered source rows, each by its weight, and takes the mean of those
 * sums across for every new pixel. Bilevel bitmaps have a columns class of their own, which counts
 * bits instead of colours.
 */
#include "companions/imagelib/scaling.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace korva::imagelib {
namespace {

// The weights of one pixel along one axis add up to this. A level of 255, weighted along both axes, still
// fits 32 bits.
constexpr int kWeightBits = 12;
constexpr qint64 kWholeWeight = 1 << kWeightBits;

// Takes off both weightings, rounding to the nearest. The largest sum, 255 << 24, still fits 32
// bits with the half added, and comes back as 255.
int Level(std::uint32_t weightedTwice)
{
    constexpr int kShift = 2 * kWeightBits;
    return static_cast<int>((weightedTwice + (1U << (kShift - 1))) >> kShift);
}

// The source pixels that one new pixel covers along one axis.
struct Cover {
    // Counted in the bitmap, not from the start of the source part.
    int first;
    std::span<const std::uint16_t> weights;

    // Equal covers give equal results, which lets Fill copy a row instead of computing it again.
    bool operator==(const Cover& other) const
    {
        return first == other.first && std::ranges::equal(weights, other.weights);
    }
};

struct Extent {
    int start;
    int length;
};

class Axis {
public:
    Axis(Extent source, qint64 scaledLength, Extent wanted)
    {
        // Never outgrown, so the covers can point into it.
        weights_.reserve(source.length + wanted.length);
        for (qint64 pixel = wanted.start; pixel < wanted.start + wanted.length; ++pixel)
            AddCover(source, scaledLength, pixel);
    }
    // The covers of a copy would still point into the weights of the original.
    Q_DISABLE_COPY_MOVE(Axis)

    std::span<const Cover> Covers() const { return covers_; }
    // Needs at least one cover. Scale returns before it makes an axis when the wanted part is
    // empty.
    int Begin() const { return covers_.front().first; }
    int End() const { return covers_.back().first + static_cast<int>(covers_.back().weights.size()); }

private:
    // Counts in units of which a source pixel has `scaledLength` and a new pixel `source.length`.
    void AddCover(Extent source, qint64 scaledLength, qint64 pixel)
    {
        const qint64 begin = pixel * source.length;
        const qint64 first = begin / scaledLength;
        const std::size_t offset = weights_.size();
        for (qint64 next = first + 1, given = 0; given < kWholeWeight; ++next) {
            // Each weight is the growth of a rounded running total, so rounding cannot keep the
            // sum from being whole. With 5 pixels scaled to 2, new pixel 1 begins at 5 units, in
            // source pixel 2; the totals 819, 2457 and 4096 give the weights 819, 1638 and 1639.
            // In an enlargement, a new pixel that lies inside one source pixel gets the single
            // weight 4096.
            const qint64 due =
                std::min(kWholeWeight, (next * scaledLength - begin) * kWholeWeight / source.length);
            weights_.push_back(static_cast<std::uint16_t>(due - given));
            given = due;
        }
        covers_.push_back({source.start + static_cast<int>(first), std::span(weights_).subspan(offset)});
    }

    std::vector<std::uint16_t> weights_;
    std::vector<Cover> covers_;
};

// The eight bits of a byte, each as a mask for a weight.
using BitMasks = std::array<std::uint16_t, 8>;

// The highest bit is the leftmost pixel and comes first: byte 5 has its full masks at places 5 and
// 7.
constexpr auto kBitMasks = [] {
    std::array<BitMasks, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        for (int bit = 0; bit < 8; ++bit)
            table[byte][bit] = (byte << bit & 0x80) != 0 ? 0xFFFF : 0;
    }
    return table;
}();

// Sums the set bits of each column, a byte at a time, and mixes the two colours by their share.
class BilevelColumns {
public:
    // The sums cover whole bytes, so Add needs no special case at the edges. For columns 10 to 20
    // they run from column 8 to 23. The byte must be set before the sums are sized, which the
    // order of the members ensures.
    BilevelColumns(const Bitmap& bitmap, const Axis& across)
        : bitmap_(bitmap), firstByte_(across.Begin() / 8), sums_(((across.End() + 7) / 8 - firstByte_) * 8)
    {
        const QRgb clear = bitmap.Color(0);
        const QRgb set = bitmap.Color(1);
        // All 256 mixes are made once, so that Mean has only to look one up.
        for (int share = 0; share <= 255; ++share) {
            const auto mix = [&](int (*part)(QRgb)) {
                return (part(clear) * (255 - share) + part(set) * share) / 255;
            };
            shades_[share] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }

    void Clear() { std::ranges::fill(sums_, 0); }

    void Add(int y, std::uint16_t weight)
    {
        std::uint16_t* sums = sums_.data();
        for (const std::uint8_t byte : std::span(bitmap_.Row(y) + firstByte_, sums_.size() / 8)) {
            // A copy cannot overlap the sums, which lets the compiler add all eight at once.
            const BitMasks masks = kBitMasks[byte];
            // A mask lets either the whole weight or nothing through. The weights of one new row
            // add up to 4096, so 16 bits are enough for a column.
            for (int bit = 0; bit < 8; ++bit)
                sums[bit] += masks[bit] & weight;
            sums += 8;
        }
    }

    QRgb Mean(const Cover& cover) const
    {
        const std::uint16_t* sums = &sums_[cover.first - firstByte_ * 8];
        std::uint32_t total = 0;
        for (const std::uint32_t weight : cover.weights)
            total += *sums++ * weight;
        // The total is at most 1 << 24, for an area with every bit set, so 255 times that still
        // fits and Level gives a share from 0 to 255.
        return shades_[Level(total * 255)];
    }

private:
    const Bitmap& bitmap_;
    int firstByte_;
    std::vector<std::uint16_t> sums_;
    std::array<QRgb, 256> shades_;
};

class ColorColumns {
public:
    ColorColumns(const Bitmap& bitmap, const Axis& across)
        : bitmap_(bitmap), first_(across.Begin()), sums_(across.End() - first_)
    {
    }

    void Clear() { std::ranges::fill(sums_, Sum{}); }

    void Add(int y, std::uint32_t weight)
    {
        // Colours are summed and not indexes, since the mean of two indexes would be some
        // unrelated colour.
        for (int x = first_; Sum & sum : sums_) {
            const QRgb color = bitmap_.Pixel(x++, y);
            sum.Add(qRed(color), qGreen(color), qBlue(color), weight);
        }
    }

    QRgb Mean(const Cover& cover) const
    {
        Sum total;
        // The sums already carry the weights down; this adds those across, and Level then removes
        // both.
        for (const Sum* sum = &sums_[cover.first - first_]; const std::uint32_t weight : cover.weights) {
            total.Add(sum->red, sum->green, sum->blue, weight);
            ++sum;
        }
        return qRgb(Level(total.red), Level(total.green), Level(total.blue));
    }

private:
    struct Sum {
        void Add(std::uint32_t moreRed, std::uint32_t moreGreen, std::uint32_t moreBlue, std::uint32_t weight)
        {
            red += moreRed * weight;
            green += moreGreen * weight;
            blue += moreBlue * weight;
        }

        std::uint32_t red = 0;
        std::uint32_t green = 0;
        std::uint32_t blue = 0;
    };

    const Bitmap& bitmap_;
    int first_;
    std::vector<Sum> sums_;
};

template <typename Columns>
void Fill(QImage& image, Columns columns, std::span<const Cover> across, std::span<const Cover> down)
{
    for (int y = 0; y < image.height(); ++y) {
        // Enlarged rows often cover the same source pixels with the same weights: at three times
        // the size, one row in three is computed.
        if (y > 0 && down[y] == down[y - 1]) {
            std::copy_n(image.constScanLine(y - 1), image.bytesPerLine(), image.scanLine(y));
            continue;
        }
        columns.Clear();
        for (int row = down[y].first; const std::uint16_t weight : down[y].weights)
            columns.Add(row++, weight);
        // Format_RGB32 keeps each pixel as one QRgb, which makes this cast fit.
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (const Cover& cover : across)
            *pixel++ = columns.Mean(cover);
    }
}

} // namespace

QImage Scale(const Bitmap& bitmap, const QRect& source, QSize size, const QRect& wanted)
{
    QImage image(wanted.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Both the columns and the covers handed to Fill come from this one axis, so the sums reach
    // exactly as far as the covers need.
    const Axis across({source.x(), source.width()}, size.width(), {wanted.x(), wanted.width()});
    const Axis down({source.y(), source.height()}, size.height(), {wanted.y(), wanted.height()});
    if (bitmap.Depth() == 1)
        Fill(image, BilevelColumns(bitmap, across), across.Covers(), down.Covers());
    else
        Fill(image, ColorColumns(bitmap, across), across.Covers(), down.Covers());
    return image;
}

} // namespace korva::imagelib
