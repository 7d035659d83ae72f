/*
 * Reads and writes the flat picture of a document, big-endian throughout. ReadPsd walks the file
 * strictly in order: signature and header, colour table, resources, layers, then the channels,
 * because each length that it reads tells where the next part begins. WritePsd produces the same
 * order, with an empty colour table and no layers. Pack and Unpack are counterparts for the
 * run-length code of the rows.
 */
#include "companions/imagelib/psd_file.h"

#include "companions/imagelib/bytes.h"
#include "companions/imagelib/runs.h"

#include <array>

namespace korva::imagelib {
namespace {

using Reader = ByteReader<QSysInfo::BigEndian>;
using Writer = ByteWriter<QSysInfo::BigEndian>;

enum class Mode : quint16 { Bilevel = 0, Gray = 1, Indexed = 2, Rgb = 3 };
enum class Compression : quint16 { None = 0, PackBits = 1 };

// With the version and six reserved bytes.
constexpr QByteArrayView kSignature("8BPS\0\1\0\0\0\0\0\0", 12);
constexpr int kTableColors = 256;
constexpr int kNoOperation = -128;

constexpr char kResourceSignature[] = "8BIM";
constexpr int kResolutionResource = 1005;
// Resolutions are fixed-point numbers with 16 bits of fraction, so 72 is stored as 4718592.
constexpr double kFixedPointOne = 1 << 16;

// The channels are stored one after another. Gray and bilevel documents have only one.
constexpr std::array<int (*)(QRgb), 3> kChannels = {qRed, qGreen, qBlue};

int ChannelDepth(Mode mode)
{
    return mode == Mode::Bilevel ? 1 : 8;
}

std::optional<Bitmap> ReadHeader(Reader& reader)
{
    const qint64 height = reader.Long();
    const qint64 width = reader.Long();
    const int channelDepth = reader.Word();
    const Mode mode{reader.Word()};
    const QByteArrayView table = reader.Bytes(reader.Long());
    // The size of the table is checked here because the loop below indexes it without a test of
    // its own.
    if (mode > Mode::Rgb || channelDepth != ChannelDepth(mode) ||
        (mode == Mode::Indexed && table.size() < 3 * kTableColors))
        return std::nullopt;

    auto bitmap = Bitmap::Create(width, height, mode == Mode::Rgb ? kTrueColorDepth : channelDepth);
    if (bitmap && mode == Mode::Bilevel) {
        // The mode carries no table: a set bit is black.
        bitmap->SetColor(0, kWhite);
        bitmap->SetColor(1, kBlack);
    }
    // The table holds all reds, then all greens, then all blues, so colour 5 lies at 5, 261 and
    // 517. Bytes above 127 may arrive as negative numbers, but qRgb keeps only their low eight
    // bits.
    for (int index = 0; bitmap && mode == Mode::Indexed && index < kTableColors; ++index)
        bitmap->SetColor(index,
                         qRgb(table[index], table[kTableColors + index], table[2 * kTableColors + index]));
    return bitmap;
}

// Walks the blocks until one does not begin with the signature, and gives an empty size when none
// holds a resolution. The blocks that are not wanted must still be read to their exact padded end,
// or the next signature would be missed.
QSizeF ReadResolution(Reader resources)
{
    while (resources.Bytes(qstrlen(kResourceSignature)) == QByteArrayView(kResourceSignature)) {
        const int number = resources.Word();
        // The name with its length byte, and the contents, are each padded to an even size.
        resources.Bytes(resources.Byte() | 1);
        const qint64 size = resources.Long();
        Reader contents(resources.Bytes(size + size % 2));
        if (number == kResolutionResource) {
            const double across = contents.Long() / kFixedPointOne;
            // Steps over the two words of units that stand between the resolutions. The values are
            // per inch whatever those units say.
            contents.Long();
            return {across, contents.Long() / kFixedPointOne};
        }
    }
    return {};
}

// A code from 0 to 127 copies the next code + 1 bytes, and a negative one repeats the next byte 1
// - code times: 2 copies three bytes and -3 gives four equal ones. Data that ends too early gives
// an empty row, which ReadChannels turns away as too short.
QByteArray Unpack(Reader packed)
{
    QByteArray row;
    while (!packed.Rest().empty()) {
        const int code = static_cast<qint8>(packed.Byte());
        if (code >= 0)
            row.append(packed.Bytes(code + 1));
        else if (code != kNoOperation)
            row.append(1 - code, static_cast<char>(packed.Byte()));
    }
    return packed.Failed() ? QByteArray() : row;
}

// Further channels, such as masks, follow those of the picture and are left out.
bool ReadChannels(Reader& reader, int storedChannels, Bitmap& bitmap)
{
    const Compression compression{reader.Word()};
    const bool packed = compression == Compression::PackBits;
    const int channels = bitmap.Depth() == kTrueColorDepth ? kChannels.size() : 1;
    if (compression > Compression::PackBits || storedChannels < channels)
        return false;
    // The sizes of all packed rows come first, two bytes each, for the channels left out as well.
    // Four channels of 100 rows take 800 bytes, and passing over fewer would misplace the first
    // row.
    Reader sizes(reader.Bytes(packed ? qint64{2} * storedChannels * bitmap.Height() : 0));
    const int length = bitmap.RowLength() / channels;
    // The file begins with red but a bitmap's row has blue first, so the first stored channel goes
    // to offset 2 and the last to offset 0.
    for (int channel = channels - 1; channel >= 0; --channel) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            const QByteArray row =
                packed ? Unpack(Reader(reader.Bytes(sizes.Word()))) : reader.Bytes(length).toByteArray();
            // A longer row is accepted and its surplus ignored; a shorter one would be read past
            // its end below.
            if (row.size() < length)
                return false;
            for (int x = 0; x < length; ++x)
                bitmap.Row(y)[x * channels + channel] = row[x];
        }
    }
    return true;
}

// Indexed documents are beyond some readers, ImageMagick among them, so a table of colours is spelled out.
Mode ModeOf(const Bitmap& bitmap)
{
    return bitmap.Depth() == 1 ? Mode::Bilevel : bitmap.IsGray() ? Mode::Gray : Mode::Rgb;
}

// Without a resolution the section is empty, and WritePsd then stores just a length of 0.
QByteArray Resources(const Bitmap& bitmap)
{
    const QSizeF resolution = bitmap.Resolution();
    if (resolution.isEmpty())
        return {};
    constexpr int kInches = 1;
    constexpr int kNoName = 0;
    Writer contents;
    for (const double perInch : {resolution.width(), resolution.height()})
        contents.Long(perInch * kFixedPointOne).Word(kInches, kInches);
    Writer resource;
    // The contents come to 16 bytes, an even number, so no padding has to follow them. The word
    // for the name is its zero length byte and one byte of padding.
    resource.Bytes(kResourceSignature).Word(kResolutionResource, kNoName).Long(contents.Written().size());
    return resource.Bytes(contents.Written()).Written();
}

QByteArray ChannelRow(const Bitmap& bitmap, int channel, int y)
{
    // Set bits have to stand for black here, as no table goes with them.
    if (bitmap.Depth() == 1)
        return bitmap.InkRow(y);
    QByteArray row(bitmap.Width(), 0);
    for (int x = 0; x < bitmap.Width(); ++x)
        row[x] = static_cast<char>(kChannels[channel](bitmap.Pixel(x, y)));
    return row;
}

// Four equal bytes become the code -3 and the byte, and four different ones become 3 and the
// bytes. Runs have at most 127 bytes, so the codes stay between -126 and 126 and never meet
// kNoOperation.
QByteArray Pack(const QByteArray& row)
{
    Writer packed;
    for (const Run& run : SplitIntoRuns(row)) {
        if (run.repeats)
            packed.Byte(1 - run.bytes.size(), run.bytes.front());
        else
            packed.Byte(run.bytes.size() - 1).Bytes(run.bytes);
    }
    return packed.Written();
}

void WriteChannels(Writer& file, const Bitmap& bitmap, int channels)
{
    file.Word(Compression::PackBits);
    // The sizes of all rows must precede the first row, so the rows are gathered apart. Each size
    // is a 16-bit word, which limits how long a packed row may be.
    QByteArray rows;
    for (int channel = 0; channel < channels; ++channel) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            const QByteArray row = Pack(ChannelRow(bitmap, channel, y));
            file.Word(row.size());
            rows += row;
        }
    }
    file.Bytes(rows);
}

} // namespace

bool IsPsd(const QByteArray& file)
{
    return file.startsWith(kSignature);
}

std::optional<Bitmap> ReadPsd(const QByteArray& file)
{
    Reader reader(file);
    reader.Bytes(kSignature.size());
    const int storedChannels = reader.Word();
    auto bitmap = ReadHeader(reader);
    if (!bitmap)
        return std::nullopt;
    bitmap->SetResolution(ReadResolution(Reader(reader.Bytes(reader.Long()))));
    reader.Bytes(reader.Long()); // the layers
    if (!ReadChannels(reader, storedChannels, *bitmap))
        return std::nullopt;
    return bitmap;
}

std::optional<QByteArray> WritePsd(const Bitmap& bitmap)
{
    const Mode mode = ModeOf(bitmap);
    const int channels = mode == Mode::Rgb ? kChannels.size() : 1;
    Writer file;
    file.Bytes(kSignature)
        .Word(channels)
        .Long(bitmap.Height(), bitmap.Width())
        .Word(ChannelDepth(mode), mode);
    const QByteArray noColorTable;
    const QByteArray noLayers;
    // Each section is written with its length even when empty, since readers find the channels by
    // stepping over all three.
    for (const QByteArray& section : {noColorTable, Resources(bitmap), noLayers})
        file.Long(section.size()).Bytes(section);
    WriteChannels(file, bitmap, channels);
    return file.Written();
}

} // namespace korva::imagelib
