/*
 * Codes the symbols of a tile as one long binary number. The selector names the model row for the
 * next symbol, the encoder narrows its interval by that symbol's share of the row, and the
 * selector then advances with the same symbol, so a decoder can follow the same path. Finished
 * bits move from low_ to bytes_, though a later carry may still change them.
 */
#include "tools/encoder/deep_encoder.h"

#include "imaging/bilevel/format/coder_range.h"
#include "imaging/bilevel/format/model_selector.h"

#include <climits>
#include <vector>

namespace korva {
namespace {

// Builds the lowest number within the intervals of all its symbols.
class ArithmeticEncoder {
public:
    void Encode(std::uint32_t firstCount, std::uint32_t counts)
    {
        low_ += range_.Unit() * firstCount;
        // A bit at or above bitCount_ belongs to bytes already emitted.
        if (low_ >> bitCount_ != 0)
            Carry();
        const int shift = range_.Narrow(counts);
        low_ <<= shift;
        bitCount_ += shift;
        // Between symbols this leaves at least kCodeBits bits in low_, and fewer than CHAR_BIT
        // more.
        while (bitCount_ >= kCodeBits + CHAR_BIT)
            EmitByte();
    }

    QByteArray Finish()
    {
        // Fills the last byte with zeros: 19 bits get 5 more and leave as 3 bytes.
        const int padding = (CHAR_BIT - bitCount_ % CHAR_BIT) % CHAR_BIT;
        low_ <<= padding;
        bitCount_ += padding;
        while (bitCount_ > 0)
            EmitByte();
        return QByteArrayView(bytes_).toByteArray();
    }

private:
    void Carry()
    {
        // Adds one to the last byte and moves on to the one before while the sum wraps to zero: 12
        // FF FF becomes 13 00 00.
        for (auto byte = bytes_.rbegin(); byte != bytes_.rend() && ++*byte == 0;)
            ++byte;
        DropEmittedBits();
    }

    void EmitByte()
    {
        bitCount_ -= CHAR_BIT;
        bytes_.push_back(low_ >> bitCount_);
        DropEmittedBits();
    }

    void DropEmittedBits() { low_ &= (std::uint64_t{1} << bitCount_) - 1; }

    std::vector<std::uint8_t> bytes_;
    std::uint64_t low_ = 0; // the bits that follow the bytes
    int bitCount_ = kCodeBits;
    CoderRange range_;
};

template <typename Model>
bool EncodeSymbol(ArithmeticEncoder& encoder, const BlockFamily& family, const Model& model, int row,
                  int symbol)
{
    const auto& counts = model.counts[row];
    const auto& symbols = model.symbols[row];
    const std::size_t index = family.general ? symbol : std::ranges::find(symbols, symbol) - symbols.begin();
    // Counts are cumulative: neighbours 5 and 9 give the symbol a start of 5 and a share of 4.
    // Equal neighbours leave it no interval to narrow to.
    if (index == symbols.size() || counts[index + 1] <= counts[index])
        return false;
    encoder.Encode(counts[index], counts[index + 1] - counts[index]);
    return true;
}

} // namespace

std::optional<QByteArray> EncodeDeepTile(std::span<const std::uint8_t> symbols, const BlockFamily& family,
                                         const CodecTables& tables, int width)
{
    std::vector<std::uint8_t> contextRow(family.BlocksPerRow(width));
    ModelSelector selector(family, tables, contextRow);
    ArithmeticEncoder encoder;
    for (const std::uint8_t symbol : symbols) {
        const int row = selector.Row();
        const bool encoded =
            selector.Mode() == SymbolMode::Run
                ? EncodeSymbol(encoder, family, tables.small, row, symbol)
                : row < family.contextCount && EncodeSymbol(encoder, family, tables.large, row, symbol);
        if (!encoded)
            return std::nullopt;
        selector.Advance(symbol);
    }
    return encoder.Finish();
}

} // namespace korva
