/*
 * Reads the first directory of a TIFF-like file into a TpcTiffInfo. TIFFOpenFile must come first:
 * it settles the byte order, on which every later number depends, and finds the directory and its
 * entry count. TIFFReadInfo then fetches all entries in one read and takes them in file order,
 * ValueOf getting the number of each and Store putting it in its field. Reads go through ReadAt,
 * which moves the file's position, so nothing here relies on where the file stood before.
 */
#include "imaging/reader/tiff_file.h"

#include "include/tpc_file.h"
#include "platform/drives.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <climits>

namespace korva {
namespace {

constexpr std::uint32_t kMaxBitsPerSample = 8;
constexpr std::uint32_t kLowBitFirst = 2;

template <typename Number>
Number NumberAt(const TiffFile& tiff, const char* bytes)
{
    return tiff.bigEndian ? qFromBigEndian<Number>(bytes) : qFromLittleEndian<Number>(bytes);
}

std::optional<QByteArray> ReadAt(const TiffFile& tiff, qint64 offset, qint64 size)
{
    // Checked first, so that a count out of thin air allocates nothing.
    if (offset + size > tiff.file->size() || !tiff.file->seek(offset))
        return std::nullopt;
    QByteArray bytes = tiff.file->read(size);
    return bytes.size() == size ? std::optional(bytes) : std::nullopt;
}

// One entry of the directory. Any type but LONG is read as SHORT.
class Entry {
public:
    // Keeps a reference and a pointer, no copies, so the file record and the directory's bytes
    // must outlive the entry.
    Entry(const TiffFile& tiff, const char* bytes) : tiff_(tiff), bytes_(bytes) {}

    TiffTag Tag() const { return TiffTag{NumberAt<std::uint16_t>(tiff_, bytes_)}; }
    TiffType Type() const { return TiffType{NumberAt<std::uint16_t>(tiff_, bytes_ + kTypeOffset)}; }
    std::uint32_t Count() const { return NumberAt<std::uint32_t>(tiff_, bytes_ + kCountOffset); }

    // The number in the entry itself.
    std::uint32_t Value() const { return ValueAt(bytes_ + kFieldOffset); }

    // These two follow the entry to its array, and give nothing when that is not all there.
    std::optional<std::uint32_t> First() const
    {
        if (IsInline())
            return Value();
        // Only the first value is read, but the whole array has to lie within the file, so that a
        // file cut short inside it is refused.
        if (ArrayOffset() + ArraySize() > tiff_.file->size())
            return std::nullopt;
        const auto bytes = ReadAt(tiff_, ArrayOffset(), ValueSize());
        return bytes ? std::optional(ValueAt(bytes->data())) : std::nullopt;
    }

    // Three SHORT counts of 100, 200 and 50 take 6 bytes, are read from their array and give 350.
    // A count of 0 gives 0, and a total beyond 32 bits wraps.
    std::optional<std::uint32_t> Sum() const
    {
        const auto bytes = IsInline() ? std::optional(QByteArray(bytes_ + kFieldOffset, ArraySize()))
                                      : ReadAt(tiff_, ArrayOffset(), ArraySize());
        if (!bytes)
            return std::nullopt;
        std::uint32_t sum = 0;
        for (qint64 offset = 0; offset < bytes->size(); offset += ValueSize())
            sum += ValueAt(bytes->data() + offset);
        return sum;
    }

private:
    static constexpr int kTypeOffset = 2;
    static constexpr int kCountOffset = 4;
    static constexpr int kFieldOffset = 8;

    qint64 ValueSize() const
    {
        return Type() == TiffType::Long ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    }
    // Multiplied in 64 bits, so that even the largest 32-bit count cannot overflow.
    qint64 ArraySize() const { return Count() * ValueSize(); }
    qint64 ArrayOffset() const { return NumberAt<std::uint32_t>(tiff_, bytes_ + kFieldOffset); }
    // The field has room for 4 bytes, so one LONG or two SHORTs lie in the entry, and three SHORTs
    // make the field an offset.
    bool IsInline() const { return ArraySize() <= kTiffEntrySize - kFieldOffset; }

    // A SHORT takes the first two bytes of the field in either byte order, so the field must not
    // be read as a 32-bit number and then cut down.
    std::uint32_t ValueAt(const char* bytes) const
    {
        return Type() == TiffType::Long ? NumberAt<std::uint32_t>(tiff_, bytes)
                                        : NumberAt<std::uint16_t>(tiff_, bytes);
    }

    const TiffFile& tiff_;
    const char* bytes_;
};

// An array of another type cannot be summed, so the size is worked out as for uncompressed rows:
// 1728 x 2200 pixels of one 1-bit sample give 475200 bytes. This uses what Store has already put
// in `info`, and so counts on the size and sample tags coming earlier in the directory, as TIFF's
// ascending order of tags has them.
std::optional<std::uint32_t> StripByteCount(const Entry& entry, const TpcTiffInfo& info)
{
    if (entry.Count() > 1 && entry.Type() != TiffType::Short && entry.Type() != TiffType::Long)
        return info.width * info.height / CHAR_BIT * info.bitsPerSample * info.samplesPerPixel;
    return entry.Sum();
}

std::optional<std::uint32_t> ValueOf(const Entry& entry, const TpcTiffInfo& info)
{
    // The tags named here may have one value per sample or strip and so may point to an array. The
    // others are taken from the entry itself, whatever their count.
    switch (entry.Tag()) {
    case TiffTag::BitsPerSample:
    case TiffTag::StripOffsets:
        return entry.First();
    case TiffTag::StripByteCounts:
        return StripByteCount(entry, info);
    default:
        return entry.Value();
    }
}

void Store(TiffTag tag, std::uint32_t value, TpcTiffInfo& info)
{
    // Keeps the low 16 bits for the fields that are no wider.
    const auto word = static_cast<std::uint16_t>(value);
    switch (tag) {
    case TiffTag::ImageWidth:
        info.width = value;
        break;
    case TiffTag::ImageLength:
        info.height = value;
        break;
    case TiffTag::BitsPerSample:
        info.bitsPerSample = std::min(value, kMaxBitsPerSample);
        break;
    case TiffTag::Compression:
        info.compression = TpcCompression{word};
        break;
    case TiffTag::PhotometricInterpretation:
        info.photometric = word;
        break;
    case TiffTag::StripOffsets:
        info.stripOffset = value;
        break;
    case TiffTag::SamplesPerPixel:
        // A stored 0 would make the size computed in StripByteCount 0 as well.
        info.samplesPerPixel = std::max<std::uint16_t>(word, 1);
        break;
    case TiffTag::StripByteCounts:
        info.stripByteCount = value;
        break;
    case TiffTag::PlanarConfiguration:
        info.planarConfiguration = word;
        break;
    case TiffTag::ResolutionUnit:
        info.resolutionUnit = word;
        break;
    default:
        break;
    }
}

} // namespace

std::unique_ptr<QFile> OpenImageFile(const char* dosPath)
{
    const QString path = ToNativePath(dosPath);
    auto file = std::make_unique<QFile>(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

std::optional<TiffFile> TIFFOpenFile(const char* dosPath)
{
    TiffFile tiff{OpenImageFile(dosPath)};
    const auto header = tiff.file ? ReadAt(tiff, 0, kTiffHeaderSize) : std::nullopt;
    if (!header || !(header->startsWith("II") || header->startsWith("MM")))
        return std::nullopt;
    // Has to be set before the first NumberAt, which picks the byte order by it. The directory's
    // offset is the last four bytes of the header.
    tiff.bigEndian = header->startsWith("MM");
    tiff.directoryOffset = NumberAt<std::uint32_t>(tiff, header->end() - sizeof tiff.directoryOffset);

    const auto count = ReadAt(tiff, tiff.directoryOffset, sizeof tiff.entryCount);
    if (!count)
        return std::nullopt;
    tiff.entryCount = NumberAt<std::uint16_t>(tiff, count->data());
    return tiff;
}

std::optional<TpcTiffInfo> TIFFReadInfo(const TiffFile& tiff)
{
    // The entries start right after their 16-bit count. With a count of 0 the loop does not run,
    // and the result keeps its initial values.
    const auto entries =
        ReadAt(tiff, qint64{tiff.directoryOffset} + sizeof tiff.entryCount, tiff.entryCount * kTiffEntrySize);
    if (!entries)
        return std::nullopt;

    TpcTiffInfo info;
    // Remembered until all entries are read, so that the test below does not depend on whether the
    // fill order or the compression comes first.
    bool lowBitFirst = false;
    for (qsizetype offset = 0; offset < entries->size(); offset += kTiffEntrySize) {
        const Entry entry(tiff, entries->data() + offset);
        const auto value = ValueOf(entry, info);
        if (!value)
            return std::nullopt;
        Store(entry.Tag(), *value, info);
        if (entry.Tag() == TiffTag::FillOrder && entry.Type() == TiffType::Short)
            lowBitFirst = *value == kLowBitFirst;
    }
    // The Group 4 entries know only the other bit order, and a file that counts as uncompressed is not
    // loaded.
    if (lowBitFirst && info.compression == TpcCompression::Group4)
        info.compression = TpcCompression::Uncompressed;
    return info;
}

} // namespace korva
