/*
 * Gives a codec library its read or write, seek and tell functions, over an open QFile for input
 * and over rows in memory for output. The object's address goes into the TpcStreamOps and comes
 * back as the void pointer that each function casts. For output, the position counts bytes as the
 * codec writes them, and the write functions alone turn it into a place in memory.
 */
#include "imaging/reader/streams.h"

#include <algorithm>
#include <cstring>

namespace korva {
namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;

int TpcFileRead(void* buffer, int itemSize, int itemCount, void* stream)
{
    const qint64 read =
        static_cast<QFile*>(stream)->read(static_cast<char*>(buffer), qint64{itemSize} * itemCount);
    // Counts whole items only: 10 bytes read as 4-byte items give 2. The test also keeps an item
    // size of 0 from becoming a divisor.
    return read > 0 ? static_cast<int>(read / itemSize) : 0;
}

int TpcFileSeek(void* stream, std::int64_t offset, TpcSeekOrigin origin)
{
    QFile& file = *static_cast<QFile*>(stream);
    if (origin != TpcSeekOrigin::Start)
        offset += origin == TpcSeekOrigin::Current ? file.pos() : file.size();
    return offset >= 0 && file.seek(offset) ? kDone : kRefused;
}

std::int64_t TpcFileTell(void* stream)
{
    return static_cast<QFile*>(stream)->pos();
}

bool Fits(const TpcStream& output, std::int64_t size)
{
    // TpcMemSeek accepts any position, so one outside the rows is caught here. Subtracting avoids
    // a sum that could overflow.
    return size >= 0 && output.position >= 0 && size <= output.Size() - output.position;
}

int TpcMemWriteTopDown(void* buffer, int itemSize, int itemCount, void* stream)
{
    TpcStream& output = *static_cast<TpcStream*>(stream);
    const std::int64_t size = std::int64_t{itemSize} * itemCount;
    if (!Fits(output, size))
        return 0;
    std::memcpy(output.rows + output.position, buffer, size);
    output.position += size;
    return itemCount;
}

int TpcMemWriteBottomUp(void* buffer, int itemSize, int itemCount, void* stream)
{
    TpcStream& output = *static_cast<TpcStream*>(stream);
    const std::int64_t size = std::int64_t{itemSize} * itemCount;
    if (!Fits(output, size) || size % output.bytesPerRow != 0)
        return 0;
    for (std::int64_t offset = 0; offset < size; offset += output.bytesPerRow) {
        // With 4 rows of 10 bytes, position 10 is the codec's second row and lands in row 2 of
        // memory.
        const std::int64_t row = output.rowCount - 1 - output.position / output.bytesPerRow;
        std::memcpy(output.rows + row * output.stride, static_cast<const char*>(buffer) + offset,
                    std::min(output.bytesPerRow, output.stride));
        output.position += output.bytesPerRow;
    }
    return itemCount;
}

int TpcMemSeek(void* stream, std::int64_t offset, TpcSeekOrigin origin)
{
    if (origin != TpcSeekOrigin::Start && origin != TpcSeekOrigin::Current)
        return kRefused;
    std::int64_t& position = static_cast<TpcStream*>(stream)->position;
    position = origin == TpcSeekOrigin::Start ? offset : position + offset;
    return kDone;
}

std::int64_t TpcMemTell(void* stream)
{
    return static_cast<TpcStream*>(stream)->position;
}

} // namespace

TpcStreamOps TPCInitReadOps(QFile& file)
{
    return {TpcFileRead, TpcFileSeek, TpcFileTell, &file};
}

TpcStreamOps TPCInitWriteOps(TpcStream& stream)
{
    return {stream.bottomUp ? TpcMemWriteBottomUp : TpcMemWriteTopDown, TpcMemSeek, TpcMemTell, &stream};
}

} // namespace korva
