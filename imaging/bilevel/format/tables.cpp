/*
 * Describes the files that a code needs as lists of pieces, and reads those pieces straight into a
 * CodecTables. TableFiles reads nothing itself: its spans point into the tables it was given,
 * which must outlive the list. LoadTables goes through the list in order, asks the caller for each
 * path and stops at the first failure. Each file carries its own results for being missing or
 * short, so the caller learns which kind of table failed.
 */
#include "imaging/bilevel/format/tables.h"

#include <QFile>

namespace korva {
namespace {

constexpr qint64 kLargeSymbolsOffset = 98560;
constexpr qint64 kSmallSymbolsOffset = 800;

// The entries are elements of the outermost array: 81 rows of 257 two-byte counts make a piece of
// 41634 bytes. The bytes are stored unconverted, so numbers must be in the file in the machine's
// own order.
template <typename Table>
TableFile::Piece PieceOf(Table& table, qint64 offset = 0, std::size_t entries = std::tuple_size_v<Table>)
{
    return {offset, std::as_writable_bytes(std::span(table).first(entries))};
}

template <typename Model>
TableFile ModelFile(const QString& name, const BlockFamily& family, Model& model, int rows,
                    qint64 symbolsOffset)
{
    TableFile file{name + family.tableSuffix,
                   {PieceOf(model.counts, 0, rows)},
                   TpcResult::ModelMissing,
                   TpcResult::ModelShort};
    // The general family takes a decoded index as the symbol itself, so it has no symbol table to
    // read.
    if (!family.general)
        file.pieces.push_back(PieceOf(model.symbols, symbolsOffset));
    return file;
}

TableFile LookupFile(const QString& name, const BlockFamily& family, std::vector<TableFile::Piece> pieces)
{
    return {name + family.tableSuffix, std::move(pieces), TpcResult::LookupMissing, TpcResult::LookupShort};
}

TpcResult Load(const TableFile& table, const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return table.whenMissing;
    for (const auto& [offset, bytes] : table.pieces) {
        // The read must fill the piece exactly. A failed seek and a file that ends early give the
        // same result.
        if (!file.seek(offset) ||
            file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) != std::ssize(bytes))
            return table.whenShort;
    }
    return TpcResult::Done;
}

} // namespace

std::vector<TableFile> TableFiles(const BilevelCode& code, CodecTables& tables)
{
    const BlockFamily& family = code.family;
    // The size follows the pattern: 1024 bytes at 300 dpi, 768 at 200 dpi and 512 for the general
    // family.
    const TableFile codebook{QString("cb1") + family.tableSuffix,
                             {PieceOf(tables.codebook, 0, kSymbolCount * family.PatternBytes())},
                             TpcResult::CodebookMissing,
                             TpcResult::CodebookShort};
    if (!code.deep)
        return {codebook};

    // The context file holds either one table of 256 by 256 pairs or two tables of 256 bytes, the
    // one for the left block first.
    return {
        codebook,
        family.general
            ? LookupFile("conlut", family, {PieceOf(tables.pairContexts)})
            : LookupFile("conlut", family,
                         {PieceOf(tables.leftContexts), PieceOf(tables.aboveContexts, kSymbolCount)}),
        ModelFile("acmbm", family, tables.large, family.contextCount, kLargeSymbolsOffset),
        ModelFile("acwrm", family, tables.small, kRunSymbolCount, kSmallSymbolsOffset),
        LookupFile("acmbm_il", family, {PieceOf(tables.large.lookup, 0, family.contextCount)}),
        LookupFile("acwrm_il", family, {PieceOf(tables.small.lookup)}),
    };
}

TpcResult LoadTables(const BilevelCode& code, CodecTables& tables,
                     const std::function<QString(const QString& name)>& nativePathOf)
{
    for (const TableFile& file : TableFiles(code, tables)) {
        if (const TpcResult result = Load(file, nativePathOf(file.name)); Failed(result))
            return result;
    }
    return TpcResult::Done;
}

} // namespace korva
