// A decoded image, held as one packed bitmap with a full colour table.
#pragma once

#include "include/packed_bitmap.h"

#include <QByteArrayView>
#include <QRect>
#include <QRgb>
#include <QSizeF>

#include <optional>
#include <vector>

namespace korva::imagelib {

inline constexpr int kTrueColorDepth = 24;
inline constexpr double kCentimetersPerInch = 2.54;
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

class Bitmap {
public:
    static constexpr int kLongestSide = 32767;
    static constexpr qint64 kMostBytes = 256 << 20;

    // Black all over, with a colour table that runs from black to white. Nothing for a depth other than 1, 4,
    // 8 or 24, or for a size that is empty or beyond the limits.
    static std::optional<Bitmap> Create(qint64 width, qint64 height, int depth);
    // Nothing unless the bytes begin with a whole, uncompressed packed bitmap.
    static std::optional<Bitmap> FromPacked(QByteArrayView packed);

    const BitmapInfoHeader& Header() const
    {
        return *reinterpret_cast<const BitmapInfoHeader*>(block_.data());
    }
    QByteArrayView Packed() const { return block_; }

    int Width() const { return Header().biWidth; }
    int Height() const { return Header().biHeight; }
    int Depth() const { return Header().biBitCount; }
    QRect Rect() const { return {0, 0, Width(), Height()}; }

    // In dots per inch; empty when it is not known.
    QSizeF Resolution() const;
    void SetResolution(QSizeF dotsPerInch);

    // 0 for true colour.
    int Colors() const { return static_cast<int>(ColorCount(Header())); }
    QRgb Color(int index) const;
    void SetColor(int index, QRgb color);
    bool IsBlackAndWhite() const;
    // Whether it has a colour table, and only grays in it.
    bool IsGray() const;
    // Of a bilevel image: whether a set bit is the darker of its two colours.
    bool SetBitsAreInk() const { return qGray(Color(1)) < qGray(Color(0)); }

    // Row 0 is the top row.
    const std::uint8_t* Row(int y) const { return block_.data() + RowOffset(y); }
    std::uint8_t* Row(int y) { return block_.data() + RowOffset(y); }
    // Without the padding.
    int RowLength() const { return (Width() * Depth() + 7) / 8; }
    QByteArrayView RowView(int y) const { return {Row(y), RowLength()}; }
    // Of a bilevel image: the row with its darker pixels as the set bits.
    QByteArray InkRow(int y) const;

    // A pixel's value is its index in the colour table, or its QRgb in a true-colour image.
    uint Value(int x, int y) const;
    void SetValue(int x, int y, uint value);
    QRgb Pixel(int x, int y) const;

    Bitmap Turned(int clockwiseQuarters) const;
    // The same colours at a greater depth; nothing when that is beyond the limits.
    std::optional<Bitmap> Promoted(int depth) const;
    // The same colours at the least depth that holds them.
    Bitmap Reduced() const;

private:
    explicit Bitmap(const BitmapInfoHeader& header);

    std::size_t RowOffset(int y) const
    {
        return BitsOffset(Header()) + RowBytes(Header()) * (Height() - 1 - y);
    }
    void CopyColors(const Bitmap& other);

    std::vector<std::uint8_t> block_;
};

// The least depth that holds so many colours.
int DepthFor(std::size_t colors);

} // namespace korva::imagelib
