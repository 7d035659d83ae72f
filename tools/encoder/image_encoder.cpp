/*
 * Encodes a page into a complete image file in memory. EncodeImageFile loads the tables of the
 * chosen code, then works down the page tile by tile: blocks, nearest patterns, symbols and, for a
 * deep code, arithmetic coding. The tiles are then wrapped in a codec stream and that in a file. A
 * failing tile abandons the whole page.
 */
#include "tools/encoder/image_encoder.h"

#include "include/codecio.h"
#include "include/tpc_file.h"
#include "platform/installation.h"
#include "tools/encoder/blocks.h"
#include "tools/encoder/deep_encoder.h"
#include "tools/encoder/symbols.h"
#include "tools/encoder/tpc_writer.h"

#include <QDir>

#include <algorithm>
#include <memory>

namespace korva {
namespace {

bool FitsInFile(const QImage& page, std::int64_t rowsPerTile)
{
    // The 64-bit product cannot overflow. A rowsPerTile of zero or less fails here too, which
    // keeps the tile loop from running forever.
    return !page.isNull() && std::max(page.width(), page.height()) <= kMaxImageSide &&
           page.height() <= rowsPerTile * kMaxTiles;
}

QString FindInAnyCase(const QDir& directory, const QString& name)
{
    // entryList() ignores case by default, so "a.tbl" finds "A.TBL". Without a match the name is
    // kept as given.
    return directory.filePath(directory.entryList({name}, QDir::Files).value(0, name));
}

std::optional<QByteArray> EncodeTile(const BilevelCode& code, const CodecTables& tables, int width,
                                     const std::vector<std::uint8_t>& blocks)
{
    const std::vector<std::uint8_t> symbols = SymbolsOf(blocks, code);
    if (code.deep)
        return EncodeDeepTile(symbols, code.family, tables, width);
    return QByteArrayView(symbols).toByteArray();
}

} // namespace

QString ShippedTableDirectory()
{
    return InstalledData("drive/KORVA/TABLES");
}

std::optional<QByteArray> EncodeImageFile(const QImage& page, const EncodeOptions& options)
{
    const BilevelCode* code = FindBilevelCode(static_cast<std::uint32_t>(options.compression));
    if (!code || code->compression == TpcCompression::BaseGeneral || !FitsInFile(page, options.rowsPerTile))
        return std::nullopt;
    const auto tables = std::make_unique<CodecTables>();
    const auto pathOf = [&](const QString& name) { return FindInAnyCase(options.tableDirectory, name); };
    if (Failed(LoadTables(*code, *tables, pathOf)))
        return std::nullopt;

    const BilevelPage pixels(page);
    // Shared by all tiles, so blocks matched in one are already known in the next.
    Quantizer quantizer(code->family, *tables);
    QByteArrayList tiles;
    for (int top = 0; top < page.height(); top += options.rowsPerTile) {
        // The last tile may be shorter: 2000 rows at 768 make tiles of 768, 768 and 464.
        const int rows = std::min(options.rowsPerTile, page.height() - top);
        const auto tile =
            EncodeTile(*code, *tables, page.width(), quantizer.Match(pixels.Blocks(code->family, top, rows)));
        if (!tile)
            return std::nullopt;
        tiles << *tile;
    }
    const QByteArray stream = MakeCodecStream(page.size(), code->compression, options.rowsPerTile, tiles);
    return MakeTpcFile(page.size(), code->compression, stream, options.byteOrder);
}

} // namespace korva
