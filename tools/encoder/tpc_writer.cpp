/*
 * Wraps coded tiles twice: first in a codec stream of header, group record, offsets and tiles,
 * then in a TIFF-like file of header, one directory and the strip. Offsets are computed from the
 * sizes of what precedes, before it is written, so a change to the layout must change them as
 * well. The byte order chosen for the file governs its header and directory only; the strip is
 * appended as it stands.
 */
#include "tools/encoder/tpc_writer.h"

#include "include/codecio.h"
#include "include/tpc_file.h"

#include <QDataStream>
#include <QIODevice>

namespace korva {
namespace {

// The types matter here, as QDataStream writes as many bytes as the type has.
constexpr quint16 kTiffVersion = 42;
constexpr quint32 kNoNextDirectory = 0;
constexpr quint32 kWhiteIsZero = 0;

struct Field {
    TiffTag tag;
    TiffType type;
    qint64 value;
};

// Copies the record as it lies in memory, so its layout must be exactly that of the stream, and it
// may hold no pointers.
template <typename Record>
void Append(QByteArray& bytes, const Record& record)
{
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

QDataStream& operator<<(QDataStream& out, const Field& field)
{
    out << field.tag << field.type << quint32{1};
    // A short value fills the first two of the four value bytes in either byte order. Big-endian 1
    // must be 00 01 00 00, where a 32-bit write would give 00 00 00 01.
    if (field.type == TiffType::Short)
        return out << static_cast<quint16>(field.value) << quint16{0};
    return out << static_cast<quint32>(field.value);
}

} // namespace

QByteArray MakeCodecStream(QSize size, TpcCompression compression, int rowsPerTile,
                           const QByteArrayList& tiles)
{
    QByteArray stream;
    Append(stream, TpcStreamHeader{});
    Append(stream, TpcGroupRecord{
                       .leadingOne = 1,
                       .bitsPerSample = 1,
                       .samplesPerPixel = 1,
                       .width = static_cast<std::uint32_t>(size.width()),
                       .height = static_cast<std::uint32_t>(size.height()),
                       .trailingOnes = {1, 1},
                       .lineWidth = static_cast<std::uint32_t>(size.width()),
                       .rowsPerTile = static_cast<std::uint32_t>(rowsPerTile),
                       .compression = static_cast<std::uint32_t>(compression),
                   });
    // Offsets count from the start of this table, which has one entry more than there are tiles.
    // Tiles of 10 and 20 bytes give 12, 22 and 42; the last marks the end, so neighbours differ by
    // a tile's length.
    std::uint32_t offset = (tiles.size() + 1) * sizeof offset;
    Append(stream, offset);
    for (const QByteArray& tile : tiles)
        Append(stream, offset += tile.size());
    return stream + tiles.join();
}

QByteArray MakeTpcFile(QSize size, TpcCompression compression, const QByteArray& strip,
                       QSysInfo::Endian byteOrder)
{
    constexpr quint16 kFieldCount = 8;
    // With TIFF's 8-byte header and 12-byte entries this is 8 + 2 + 8 * 12 + 4 = 110.
    constexpr qint64 kStripOffset =
        kTiffHeaderSize + sizeof kFieldCount + kFieldCount * kTiffEntrySize + sizeof kNoNextDirectory;
    // TIFF wants the entries in ascending order of tag.
    const Field fields[kFieldCount] = {
        {TiffTag::ImageWidth, TiffType::Long, size.width()},
        {TiffTag::ImageLength, TiffType::Long, size.height()},
        {TiffTag::BitsPerSample, TiffType::Short, 1},
        {TiffTag::Compression, TiffType::Short, static_cast<qint64>(compression)},
        {TiffTag::PhotometricInterpretation, TiffType::Short, kWhiteIsZero},
        {TiffTag::StripOffsets, TiffType::Long, kStripOffset},
        {TiffTag::SamplesPerPixel, TiffType::Short, 1},
        {TiffTag::StripByteCounts, TiffType::Long, strip.size()},
    };

    const bool bigEndian = byteOrder == QSysInfo::BigEndian;
    QByteArray file = bigEndian ? "MM" : "II";
    // Append mode keeps the two byte-order letters already in the array.
    QDataStream out(&file, QIODevice::Append);
    out.setByteOrder(bigEndian ? QDataStream::BigEndian : QDataStream::LittleEndian);
    out << kTiffVersion << quint32{kTiffHeaderSize} << kFieldCount;
    for (const Field& field : fields)
        out << field;
    out << kNoNextDirectory;
    return file + strip;
}

} // namespace korva
