// The Group 4 entries. libtiff decodes only whole files, so the data are first wrapped in one, in memory.
#include "imaging/bilevel/box.h"
#include "imaging/bilevel/format/codes.h"
#include "imaging/bilevel/gray_reducer.h"
#include "include/bilvcode.h"

#include <QBuffer>

#include <memory>
#include <tiffio.h>
#include <vector>

namespace korva {
namespace {

constexpr int kReadSize = 32768;
constexpr std::uint32_t kMaxWidth = 65535;

// Lets libtiff read or write a byte array as if it were a file. The array belongs to the caller
// and must outlive this object. libtiff keeps a pointer to the object for its messages, so it must
// also stay where it is.
class MemoryTiff {
public:
    MemoryTiff(QByteArray& file, const char* mode) : buffer_(&file)
    {
        buffer_.open(QIODevice::ReadWrite);
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, Complain, this);
        TIFFOpenOptionsSetWarningHandlerExtR(options, Complain, this);
        // No mapping procedures are given, so libtiff gets at the data only through the functions
        // below. A failed open leaves tiff_ null, which Sound() reports.
        tiff_.reset(TIFFClientOpenExt("Group 4", mode, &buffer_, Read, Write, Seek, Close, Size, nullptr,
                                      nullptr, options));
        TIFFOpenOptionsFree(options);
    }

    TIFF* Get() const { return tiff_.get(); }

    // Of damaged rows libtiff merely warns, and then makes up their pixels.
    bool Sound() const { return tiff_ && !complained_; }

private:
    static QBuffer& BufferOf(thandle_t handle) { return *static_cast<QBuffer*>(handle); }

    static tmsize_t Read(thandle_t handle, void* bytes, tmsize_t size)
    {
        return BufferOf(handle).read(static_cast<char*>(bytes), size);
    }

    static tmsize_t Write(thandle_t handle, void* bytes, tmsize_t size)
    {
        return BufferOf(handle).write(static_cast<const char*>(bytes), size);
    }

    static toff_t Seek(thandle_t handle, toff_t offset, int whence)
    {
        QBuffer& buffer = BufferOf(handle);
        // libtiff's offset type is unsigned, so a step backwards arrives as a huge number. The
        // cast to qint64 makes it negative again.
        const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? buffer.pos() : buffer.size();
        buffer.seek(origin + static_cast<qint64>(offset));
        return buffer.pos();
    }

    static int Close(thandle_t) { return 0; }
    static toff_t Size(thandle_t handle) { return BufferOf(handle).size(); }

    // Serves errors and warnings alike, and either one makes the object unsound for good. The
    // non-zero return tells libtiff not to call its global handler as well.
    static int Complain(TIFF*, void* self, const char*, const char*, va_list)
    {
        constexpr int kHandled = 1;
        static_cast<MemoryTiff*>(self)->complained_ = true;
        return kHandled;
    }

    QBuffer buffer_;
    bool complained_ = false;
    // Declared last so that it is destroyed first: closing can still write through buffer_ and
    // report into complained_.
    std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff_{nullptr, TIFFClose};
};

// A count of 0 or less ends the loop, so a read error looks like the end of the data.
QByteArray ReadToEnd(const TpcStreamOps& input)
{
    QByteArray data;
    std::vector<char> piece(kReadSize);
    for (int count = 0; (count = input.transfer(piece.data(), 1, kReadSize, input.stream)) > 0;)
        data.append(piece.data(), count);
    return data;
}

QByteArray WrapInFile(QByteArray data, const TpcGroupRecord& image)
{
    QByteArray file;
    // The scope matters: TIFFClose writes the directory when tiff goes out of it, before the array
    // is returned. If the open fails, the array is no valid file, and opening it for reading fails
    // in turn.
    if (const MemoryTiff tiff(file, "w"); tiff.Sound()) {
        TIFFSetField(tiff.Get(), TIFFTAG_IMAGEWIDTH, image.width);
        TIFFSetField(tiff.Get(), TIFFTAG_IMAGELENGTH, image.height);
        TIFFSetField(tiff.Get(), TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
        TIFFSetField(tiff.Get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        // The data go in as they are, without being encoded again. No rows per strip are set, so
        // this one strip covers the whole image.
        TIFFWriteRawStrip(tiff.Get(), 0, data.data(), data.size());
    }
    return file;
}

// The reducer keeps a reference to the context, not a copy, so it sees the size that the 1-bit
// decoder fills in before the first row arrives.
TpcResult DecodeToGray(TpcReduction reduction, TpcGroupRecord* group, const TpcStreamOps* input,
                       const TpcStreamOps* output, const TpcTileCallback* tileCallback,
                       TpcDecodeContext* context)
{
    GrayReducer reducer(*output, *context, reduction);
    return TPC_GROUP4_1BIT_1_TO_1_DECOMP(group, input, reducer.Ops(), tileCallback, context);
}

} // namespace

TpcResult TPC_GROUP4_1BIT_1_TO_1_DECOMP(TpcGroupRecord* group, const TpcStreamOps* input,
                                        const TpcStreamOps* output, const TpcTileCallback* tileCallback,
                                        TpcDecodeContext* context)
{
    TpcDecodeContext& box = *context;
    // The box is settled before any input is read, so a bad request leaves the stream untouched.
    if (group->width > kMaxWidth || !IsSoundBox(box) || !ResolveBox(box, *group))
        return TpcResult::BadRequest;
    if (tileCallback->procedure && tileCallback->procedure(tileCallback->userData) != 0)
        return TpcResult::Stopped;

    // Declared before the reader below, which uses this array until it is destroyed.
    QByteArray file = WrapInFile(ReadToEnd(*input), *group);
    const MemoryTiff tiff(file, "r");
    if (!tiff.Sound())
        return TpcResult::ReadFailed;

    const int bytesPerRow = static_cast<int>(BytesPerRow(group->width));
    // One row is enough, because WriteRows may spoil it and the next scanline overwrites it.
    std::vector<std::uint8_t> pixels(bytesPerRow);
    TpcResult result = TpcResult::Done;
    // Starts at row 0 even when the box lies lower, because Group 4 codes each row by its
    // differences from the one above. A box of 50 rows from row 100 decodes 150 rows and writes
    // 50.
    for (int row = 0; row < box.y + box.height && !Failed(result); ++row) {
        // Soundness is checked after each row because a row that only drew a warning still reads
        // as a success. Rows written before the damage have already reached the output.
        if (TIFFReadScanline(tiff.Get(), pixels.data(), row) < 0 || !tiff.Sound())
            return TpcResult::BadTile;
        if (row >= box.y)
            result = WriteRows(*output, pixels.data(), 1, bytesPerRow, box.x, box.x + box.width - 1);
    }
    return result;
}

// Takes the same path as the 1-bit entry, with the same checks and results. Only the output is
// replaced by the reducer, so the box is still given in pixels of the full image.
TpcResult TPC_GROUP4_8BIT_2_TO_1_DECOMP(TpcGroupRecord* group, const TpcStreamOps* input,
                                        const TpcStreamOps* output, const TpcTileCallback* tileCallback,
                                        TpcDecodeContext* context)
{
    return DecodeToGray(TpcReduction::Half, group, input, output, tileCallback, context);
}

TpcResult TPC_GROUP4_8BIT_4_TO_1_DECOMP(TpcGroupRecord* group, const TpcStreamOps* input,
                                        const TpcStreamOps* output, const TpcTileCallback* tileCallback,
                                        TpcDecodeContext* context)
{
    return DecodeToGray(TpcReduction::Quarter, group, input, output, tileCallback, context);
}

} // namespace korva
