/*
 * Recognizes, reads and writes graphics that consist of a header and a chain of records, each with
 * a type, a length and contents. ReadWpg follows the chain and gathers colour maps until it meets
 * the first raster, so a map counts only if it comes before the bitmap. Each record gets a reader
 * of its own, so contents left unread do not shift the start of the next record. Writing puts out
 * start, colour map, raster and end, in that order.
 */
#include "companions/imagelib/wpg_file.h"

#include "companions/imagelib/bytes.h"
#include "companions/imagelib/runs.h"

#include <algorithm>
#include <map>

namespace korva::imagelib {
namespace {

using Reader = ByteReader<QSysInfo::LittleEndian>;
using Writer = ByteWriter<QSysInfo::LittleEndian>;
using Colors = std::map<int, QRgb>;

enum class RecordType : quint8 {
    Raster = 0x0B,
    ColorMap = 0x0E,
    Start = 0x0F,
    End = 0x10,
    PlacedRaster = 0x14
};

constexpr char kSignature[] = "\xFFWPC";
constexpr int kHeaderSize = 16;
constexpr int kProduct = 1;
constexpr int kGraphicsFile = 0x16;
constexpr int kVersion = 1;
constexpr int kPlacementSize = 10;
constexpr int kUnitsPerInch = 1200;
constexpr int kScreenResolution = 75;

// A record's length takes a byte, or this mark and a word, or this mark and two words of which the first is
// flagged.
constexpr int kWordFollows = 0xFF;
constexpr int kLongLength = 0x8000;

// The codes of the run-length scheme. Those from 1 to 127 announce so many plain bytes.
constexpr int kRepeatRow = 0;
constexpr int kRepeatByte = 0x80; // plus the count; alone it repeats 0xFF, and the count follows

// What a file without a colour map means by its first sixteen colours.
constexpr QRgb kStandardColors[] = {0x000000, 0x00007F, 0x007F00, 0x007F7F, 0x7F0000, 0x7F007F,
                                    0x7F3F00, 0xC0C0C0, 0x7F7F7F, 0x0000FF, 0x00FF00, 0x00FFFF,
                                    0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Takes all three forms of a length. The bytes FF 01 80 02 00 hold the mark and the words 0x8001
// and 0x0002, which give 1 << 16 | 2 = 65538.
qint64 ReadLength(Reader& reader)
{
    if (const int byte = reader.Byte(); byte != kWordFollows)
        return byte;
    const qint64 word = reader.Word();
    return word < kLongLength ? word : (word - kLongLength) << 16 | reader.Word();
}

// Entries replace those that an earlier map set at the same index. A record too short for its
// count makes the whole map fail.
bool ReadColorMap(Reader record, Colors& colors)
{
    const int first = record.Word();
    const int count = record.Word();
    for (int index = first; index < first + count && !record.Failed(); ++index) {
        // Red and green are read in statements of their own, because C++ does not fix the order in
        // which arguments are evaluated.
        const int red = record.Byte();
        const int green = record.Byte();
        colors[index] = qRgb(red, green, record.Byte());
    }
    return !record.Failed();
}

// Runs may cross from one row into the next.
bool ReadRows(Reader& record, Bitmap& bitmap)
{
    const qsizetype length = bitmap.RowLength();
    QByteArray rows;
    while (rows.size() < length * bitmap.Height() && !record.Failed()) {
        const int code = record.Byte();
        if (code == kRepeatRow) {
            // Only a complete row can be repeated, so this code is refused before the first row
            // and in the middle of one.
            if (rows.isEmpty() || rows.size() % length != 0)
                return false;
            rows += rows.last(length).repeated(record.Byte());
        } else if (code < kRepeatByte) {
            rows.append(record.Bytes(code));
        } else if (code == kRepeatByte) {
            rows.append(record.Byte(), '\xFF');
        } else {
            // The code includes the count: 0x83 0x55 appends three bytes of 0x55.
            rows.append(code - kRepeatByte, static_cast<char>(record.Byte()));
        }
    }
    if (record.Failed())
        return false;
    // The last run may reach beyond the last row; the surplus is dropped here.
    for (int y = 0; y < bitmap.Height(); ++y)
        std::copy_n(rows.constData() + y * length, length, bitmap.Row(y));
    return true;
}

// Refuses true colour. A colour that no map has set falls back on the standard one if it is among
// the first sixteen; later ones, and both colours at depth 1, stay as Bitmap::Create left them.
std::optional<Bitmap> ReadRaster(Reader record, const Colors& colors)
{
    const int width = record.Word();
    const int height = record.Word();
    const int depth = record.Word();
    const int across = record.Word();
    const int down = record.Word();
    auto bitmap = depth != kTrueColorDepth ? Bitmap::Create(width, height, depth) : std::nullopt;
    if (!bitmap || !ReadRows(record, *bitmap))
        return std::nullopt;
    bitmap->SetResolution(QSizeF(across, down));
    for (int index = 0; index < bitmap->Colors(); ++index) {
        if (colors.contains(index))
            bitmap->SetColor(index, colors.at(index));
        else if (depth > 1 && index < std::ssize(kStandardColors))
            bitmap->SetColor(index, kStandardColors[index]);
    }
    return bitmap;
}

// Picks the shortest form that ReadLength understands. A length of 254 fits the single byte, 255
// would look like the mark and becomes FF FF 00, and from 0x8000 on it takes two words.
void WriteRecord(Writer& file, RecordType type, const Writer& contents)
{
    const qsizetype length = contents.Written().size();
    file.Byte(type);
    if (length < kWordFollows)
        file.Byte(length);
    else if (length < kLongLength)
        file.Byte(kWordFollows).Word(length);
    else
        file.Byte(kWordFollows).Word(kLongLength | length >> 16, length);
    file.Bytes(contents.Written());
}

// Gives the picture's size in units of 1/1200 inch, capped at what a word holds. At 75 pixels per
// inch, 640 pixels become 640 * 1200 / 75 = 10240 units, while 5000 would make 80000 and are cut
// to 65535. The resolution must not be zero, which WriteWpg ensures.
Writer StartRecord(const Bitmap& bitmap, QSize resolution)
{
    constexpr int kNoFlags = 0;
    const auto units = [](int pixels, int perInch) {
        return std::min(pixels * kUnitsPerInch / perInch, 0xFFFF);
    };
    return Writer()
        .Byte(kVersion, kNoFlags)
        .Word(units(bitmap.Width(), resolution.width()), units(bitmap.Height(), resolution.height()));
}

Writer ColorMapRecord(const Bitmap& bitmap)
{
    Writer record;
    record.Word(0, bitmap.Colors());
    for (int index = 0; index < bitmap.Colors(); ++index)
        record.Byte(qRed(bitmap.Color(index)), qGreen(bitmap.Color(index)), qBlue(bitmap.Color(index)));
    return record;
}

// Each row is split separately, so no run crosses into the next. The codes have room for runs of 1
// to 127 bytes: a plain run of 128 would read as kRepeatByte, and an empty one as kRepeatRow.
Writer RasterRecord(const Bitmap& bitmap, QSize resolution)
{
    Writer record;
    record.Word(bitmap.Width(), bitmap.Height(), bitmap.Depth(), resolution.width(), resolution.height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (const Run& run : SplitIntoRuns(bitmap.RowView(y))) {
            if (run.repeats)
                record.Byte(kRepeatByte + run.bytes.size(), run.bytes.front());
            else
                record.Byte(run.bytes.size()).Bytes(run.bytes);
        }
    }
    return record;
}

} // namespace

bool IsWpg(const QByteArray& file)
{
    Reader header(file);
    header.Long();
    header.Long();
    return file.startsWith(kSignature) && header.Byte() == kProduct && header.Byte() == kGraphicsFile &&
           header.Byte() == kVersion;
}

std::optional<Bitmap> ReadWpg(const QByteArray& file)
{
    // The long after the signature is the offset of the first record, so the records need not
    // follow the header directly.
    Reader header(file);
    header.Long();
    Reader reader(file);
    reader.Bytes(header.Long());

    Colors colors;
    while (!reader.Failed()) {
        const RecordType type{reader.Byte()};
        Reader record(reader.Bytes(ReadLength(reader)));
        // Behind its placement, such a record is laid out like a plain raster.
        if (type == RecordType::PlacedRaster)
            record.Bytes(kPlacementSize);
        if (type == RecordType::Raster || type == RecordType::PlacedRaster)
            return ReadRaster(record, colors);
        if (type == RecordType::End || (type == RecordType::ColorMap && !ReadColorMap(record, colors)))
            break;
    }
    return std::nullopt;
}

std::optional<QByteArray> WriteWpg(const Bitmap& bitmap)
{
    const QSize known = bitmap.Resolution().toSize();
    // Tested after rounding, which can turn a small resolution into 0.
    const QSize resolution = known.isEmpty() ? QSize(kScreenResolution, kScreenResolution) : known;
    Writer file;
    // Signature, offset, four single bytes and a long add up to kHeaderSize, so the first record
    // follows at once.
    file.Bytes(kSignature).Long(kHeaderSize).Byte(kProduct, kGraphicsFile, kVersion, 0).Long(0);
    WriteRecord(file, RecordType::Start, StartRecord(bitmap, resolution));
    WriteRecord(file, RecordType::ColorMap, ColorMapRecord(bitmap));
    WriteRecord(file, RecordType::Raster, RasterRecord(bitmap, resolution));
    WriteRecord(file, RecordType::End, {});
    return file.Written();
}

} // namespace korva::imagelib
