/*
 * Recognizes, reads and writes metafiles whose picture is one packed bitmap. Reading passes an
 * optional placeable header and the standard one, then walks the records up to the end record and
 * collects the bitmaps they carry. Writing builds the records first, because the header states
 * their total size and that of the largest. Record lengths count 16-bit words, while the byte
 * readers and writers count bytes, hence the factors of 2.
 */
#include "companions/imagelib/wmf_file.h"

#include "companions/imagelib/bytes.h"

#include <QList>

#include <utility>

namespace korva::imagelib {
namespace {

using Reader = ByteReader<QSysInfo::LittleEndian>;
using Writer = ByteWriter<QSysInfo::LittleEndian>;

enum class Function : quint16 {
    End = 0,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    CopyBitmap = 0x0940,
    StretchBitmap = 0x0B41,
    SetBits = 0x0D33,
    StretchBits = 0x0F43,
};

// The records that carry a packed bitmap, and how many bytes of parameters come before it.
constexpr std::pair<Function, int> kBitmapRecords[] = {{Function::CopyBitmap, 16},
                                                       {Function::StretchBitmap, 20},
                                                       {Function::SetBits, 18},
                                                       {Function::StretchBits, 22}};

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableSize = 22;
constexpr int kInMemory = 1;
constexpr int kOnDisk = 2;
constexpr int kHeaderWords = 9;
// A two-word length and a one-word function number, which the length itself includes.
constexpr int kRecordHeadWords = 3;
constexpr int kVersion = 0x0300;
constexpr quint32 kSourceCopy = 0x00CC0020;
constexpr int kColorsAreRgb = 0;
constexpr int kScreenResolution = 96;

// Leaves the reader at the first record. A copy of the reader peeks at the key, so the real one
// moves only if there is a placeable header to skip.
bool SkipHeaders(Reader& reader)
{
    if (Reader(reader).Long() == kPlaceableKey)
        reader.Bytes(kPlaceableSize);
    Reader header(reader.Bytes(kHeaderWords * 2));
    const int type = header.Word();
    return (type == kInMemory || type == kOnDisk) && header.Word() == kHeaderWords;
}

QByteArray PlaceableHeader(const Bitmap& bitmap)
{
    const int unitsPerInch =
        bitmap.Resolution().isEmpty() ? kScreenResolution : qRound(bitmap.Resolution().width());
    Writer header;
    header.Long(kPlaceableKey).Word(0, 0, 0, bitmap.Width(), bitmap.Height(), unitsPerInch).Long(0);
    // XOR of the ten words so far. The key, six words and a zero long make 20 bytes, and the
    // checksum brings them to kPlaceableSize.
    quint16 checksum = 0;
    for (Reader words(header.Written()); !words.Rest().empty();)
        checksum ^= words.Word();
    return header.Word(checksum).Written();
}

QByteArray Record(Function function, const Writer& parameters)
{
    const QByteArray& bytes = parameters.Written();
    return Writer().Long(kRecordHeadWords + bytes.size() / 2).Word(function).Bytes(bytes).Written();
}

} // namespace

bool IsWmf(const QByteArray& file)
{
    Reader reader(file);
    return SkipHeaders(reader);
}

std::optional<Bitmap> ReadWmf(const QByteArray& file)
{
    Reader reader(file);
    if (!SkipHeaders(reader))
        return std::nullopt;
    QList<QByteArrayView> bitmaps;
    // The start value only has to differ from End; the first pass replaces it.
    for (auto function = Function::SetWindowOrigin; function != Function::End;) {
        const qint64 words = reader.Long();
        function = Function{reader.Word()};
        const QByteArrayView parameters = reader.Bytes((words - kRecordHeadWords) * 2);
        for (const auto& [carrier, offset] : kBitmapRecords) {
            // A record no longer than its fixed parameters has no bitmap behind them.
            if (function == carrier && parameters.size() > offset)
                bitmaps << parameters.sliced(offset);
        }
    }
    // One of several would be only a piece of the picture.
    if (reader.Failed() || bitmaps.size() != 1)
        return std::nullopt;
    return Bitmap::FromPacked(bitmaps.front());
}

std::optional<QByteArray> WriteWmf(const Bitmap& bitmap)
{
    // Not every reader knows that a count of 0 stands for a full colour table.
    BitmapInfoHeader header = bitmap.Header();
    header.biClrUsed = bitmap.Colors();

    Writer stretch;
    stretch.Long(kSourceCopy).Word(kColorsAreRgb);
    // Metafile parameters are stored last to first, so height comes before width. Those ahead of
    // the bitmap take 4 + 2 + 8 + 8 = 22 bytes, the offset that kBitmapRecords gives for
    // StretchBits.
    stretch.Word(bitmap.Height(), bitmap.Width(), 0, 0); // from
    stretch.Word(bitmap.Height(), bitmap.Width(), 0, 0); // to
    stretch.Bytes({reinterpret_cast<const char*>(&header), sizeof header})
        .Bytes(bitmap.Packed().sliced(sizeof header));
    const QByteArray picture = Record(Function::StretchBits, stretch);
    const QByteArray records =
        Record(Function::SetWindowOrigin, Writer().Word(0, 0)) +
        Record(Function::SetWindowExtent, Writer().Word(bitmap.Height(), bitmap.Width())) + picture +
        Record(Function::End, {});

    constexpr int kObjects = 0;
    Writer file;
    file.Bytes(PlaceableHeader(bitmap)).Word(kInMemory, kHeaderWords, kVersion);
    // The total leaves out the placeable header. The picture is the largest record, since the
    // others have at most two words of parameters.
    file.Long(kHeaderWords + records.size() / 2).Word(kObjects).Long(picture.size() / 2).Word(0);
    return file.Bytes(records).Written();
}

} // namespace korva::imagelib
