/*
 * Keeps an image in one block, laid out as header, colour table and rows from the bottom up.
 * Create() and FromPacked() refuse unsuitable sizes and depths before a block is made; callers of
 * the other methods must keep coordinates and indexes in range. Turned(), Promoted() and Reduced()
 * build a new bitmap, set its resolution and colours and then carry the pixels over one by one, so
 * the source stays as it was.
 */
#include "companions/imagelib/bitmap.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <map>

namespace korva::imagelib {
namespace {

constexpr double kInchesPerMeter = 100 / kCentimetersPerInch;

BitmapInfoHeader MakeHeader(QSize size, int depth)
{
    BitmapInfoHeader header{.biSize = sizeof header,
                            .biWidth = size.width(),
                            .biHeight = size.height(),
                            .biPlanes = 1,
                            .biBitCount = static_cast<std::uint16_t>(depth)};
    header.biSizeImage = static_cast<std::uint32_t>(RowBytes(header) * size.height());
    return header;
}

// 300 dots an inch become 300 * 39.37 = 11811 a metre. Zero, negative and NaN values and those
// above the limit are stored as 0, which means unknown.
std::int32_t PerMeter(double dotsPerInch)
{
    constexpr double kFinest = 30000;
    return dotsPerInch > 0 && dotsPerInch <= kFinest ? qRound(dotsPerInch * kInchesPerMeter) : 0;
}

QRgb ToRgb(const std::uint8_t* blueGreenRed)
{
    return qRgb(blueGreenRed[2], blueGreenRed[1], blueGreenRed[0]);
}

void Store(QRgb color, std::uint8_t* blueGreenRed)
{
    blueGreenRed[0] = qBlue(color);
    blueGreenRed[1] = qGreen(color);
    blueGreenRed[2] = qRed(color);
}

std::size_t ColorOffset(int index)
{
    return sizeof(BitmapInfoHeader) + index * sizeof(RgbQuad);
}

} // namespace

Bitmap::Bitmap(const BitmapInfoHeader& header) : block_(PackedSize(header))
{
    std::memcpy(block_.data(), &header, sizeof header);
    for (int index = 0; index < Colors(); ++index) {
        // Spreads the grays evenly: 0 and 255 for two colours, steps of 17 for sixteen, the index
        // itself for 256. True colour has no table, so the division is never reached.
        const int gray = index * 255 / (Colors() - 1);
        SetColor(index, qRgb(gray, gray, gray));
    }
}

std::optional<Bitmap> Bitmap::Create(qint64 width, qint64 height, int depth)
{
    if (depth != 1 && depth != 4 && depth != 8 && depth != kTrueColorDepth)
        return std::nullopt;
    // Besides the sides, the total counts: 10000 by 10000 at 24 bits needs 300,000,000 bytes and
    // is refused, as the limit is 268,435,456.
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide ||
        width * height * depth / 8 > kMostBytes)
        return std::nullopt;
    return Bitmap(MakeHeader({static_cast<int>(width), static_cast<int>(height)}, depth));
}

std::optional<Bitmap> Bitmap::FromPacked(QByteArrayView packed)
{
    BitmapInfoHeader header;
    const auto size = static_cast<std::size_t>(packed.size());
    if (size < sizeof header)
        return std::nullopt;
    std::memcpy(&header, packed.data(), sizeof header);
    if (header.biSize != sizeof header || header.biCompression != 0 || PackedSize(header) > size)
        return std::nullopt;
    auto bitmap = Create(header.biWidth, header.biHeight, header.biBitCount);
    if (!bitmap)
        return std::nullopt;

    // The source table may be shorter than the full one made here, and the entries it lacks keep
    // their grays. The pixels can therefore start at different offsets and are copied separately.
    const std::size_t colors = std::min(ColorCount(header), ColorCount(bitmap->Header()));
    std::memcpy(bitmap->block_.data() + sizeof header, packed.data() + sizeof header,
                colors * sizeof(RgbQuad));
    // The bottom row comes first in memory, so its address is the start of the pixels and one copy
    // takes them all.
    std::memcpy(bitmap->Row(header.biHeight - 1), packed.data() + BitsOffset(header),
                bitmap->Header().biSizeImage);
    bitmap->SetResolution(QSizeF(header.biXPelsPerMeter, header.biYPelsPerMeter) / kInchesPerMeter);
    return bitmap;
}

QSizeF Bitmap::Resolution() const
{
    // Whole numbers, so that 300 dots an inch come back as 300.
    return (QSizeF(Header().biXPelsPerMeter, Header().biYPelsPerMeter) / kInchesPerMeter).toSize();
}

void Bitmap::SetResolution(QSizeF dotsPerInch)
{
    auto& header = *reinterpret_cast<BitmapInfoHeader*>(block_.data());
    header.biXPelsPerMeter = PerMeter(dotsPerInch.width());
    header.biYPelsPerMeter = PerMeter(dotsPerInch.height());
}

QRgb Bitmap::Color(int index) const
{
    return ToRgb(&block_[ColorOffset(index)]);
}

void Bitmap::SetColor(int index, QRgb color)
{
    Store(color, &block_[ColorOffset(index)]);
}

bool Bitmap::IsBlackAndWhite() const
{
    return Depth() == 1 && std::min(Color(0), Color(1)) == kBlack && std::max(Color(0), Color(1)) == kWhite;
}

bool Bitmap::IsGray() const
{
    for (int index = 0; index < Colors(); ++index) {
        if (!qIsGray(Color(index)))
            return false;
    }
    return Colors() != 0;
}

QByteArray Bitmap::InkRow(int y) const
{
    QByteArray row = RowView(y).toByteArray();
    if (!SetBitsAreInk())
        std::ranges::transform(row, row.begin(), std::bit_not());
    return row;
}

uint Bitmap::Value(int x, int y) const
{
    const int bit = x * Depth();
    const std::uint8_t* bytes = Row(y) + bit / 8;
    if (Depth() == kTrueColorDepth)
        return ToRgb(bytes);
    // The leftmost pixel lies in the highest bits. At 4 bits, x = 3 gives bit 12, thus byte 1 and
    // a shift of 8 - 4 - 4 = 0: the low half.
    return *bytes >> (8 - Depth() - bit % 8) & (Colors() - 1);
}

void Bitmap::SetValue(int x, int y, uint value)
{
    const int bit = x * Depth();
    std::uint8_t* bytes = Row(y) + bit / 8;
    if (Depth() == kTrueColorDepth)
        return Store(value, bytes);
    const int shift = 8 - Depth() - bit % 8;
    const uint mask = (Colors() - 1) << shift;
    *bytes = (*bytes & ~mask) | (value << shift & mask);
}

QRgb Bitmap::Pixel(int x, int y) const
{
    const uint value = Value(x, y);
    return Depth() == kTrueColorDepth ? value : Color(static_cast<int>(value));
}

Bitmap Bitmap::Turned(int clockwiseQuarters) const
{
    const bool sideways = clockwiseQuarters % 2 != 0;
    Bitmap turned(MakeHeader(sideways ? Rect().size().transposed() : Rect().size(), Depth()));
    turned.SetResolution(sideways ? Resolution().transposed() : Resolution());
    turned.CopyColors(*this);

    const int right = Width() - 1;
    const int bottom = Height() - 1;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            // The new place after zero, one, two or three quarter turns, so the argument must be 0
            // to 3. In an image 3 wide and 2 high, one turn takes (0, 0) to (1, 0), the top right
            // corner of the result.
            const QPoint places[] = {{x, y}, {bottom - y, x}, {right - x, bottom - y}, {y, right - x}};
            const QPoint place = places[clockwiseQuarters];
            turned.SetValue(place.x(), place.y(), Value(x, y));
        }
    }
    return turned;
}

std::optional<Bitmap> Bitmap::Promoted(int depth) const
{
    auto promoted = Create(Width(), Height(), depth);
    if (!promoted)
        return std::nullopt;
    promoted->SetResolution(Resolution());
    // The old colours keep their indexes at the start of the larger table, so pixel values can be
    // copied unchanged. True colour has no table, and there Pixel() looks each colour up.
    promoted->CopyColors(*this);
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x)
            promoted->SetValue(x, y, depth == kTrueColorDepth ? Pixel(x, y) : Value(x, y));
    }
    return promoted;
}

Bitmap Bitmap::Reduced() const
{
    std::map<QRgb, int> indexes;
    // Numbers the colours in order of first appearance. Counting ends after the row in which they
    // come to need the present depth, for an 8-bit image the row with the seventeenth colour.
    for (int y = 0; y < Height() && DepthFor(indexes.size()) < Depth(); ++y) {
        for (int x = 0; x < Width(); ++x)
            indexes.try_emplace(Pixel(x, y), indexes.size());
    }
    if (DepthFor(indexes.size()) >= Depth())
        return *this;

    Bitmap reduced(MakeHeader(Rect().size(), DepthFor(indexes.size())));
    reduced.SetResolution(Resolution());
    // A blank page still gets both black and white.
    if (indexes.size() == 1 && indexes.contains(kWhite))
        indexes[kWhite] = 1;
    // Entries that no pixel uses keep the constructor's grays, so an all-white page has black at 0
    // and an all-black one has white at 1.
    for (const auto& [color, index] : indexes)
        reduced.SetColor(index, color);
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x)
            reduced.SetValue(x, y, indexes[Pixel(x, y)]);
    }
    return reduced;
}

void Bitmap::CopyColors(const Bitmap& other)
{
    for (int index = 0; index < std::min(Colors(), other.Colors()); ++index)
        SetColor(index, other.Color(index));
}

int DepthFor(std::size_t colors)
{
    for (const int depth : {1, 4, 8}) {
        if (colors <= 1U << depth)
            return depth;
    }
    return kTrueColorDepth;
}

} // namespace korva::imagelib
