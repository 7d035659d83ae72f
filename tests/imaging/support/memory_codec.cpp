/*
 * Lets the codec read a stream from memory and append its rows to a byte array: MemoryCodec hands
 * it small callbacks over a QBuffer and a QByteArray, and Decode() passes them on without
 * reduction.
 */
#include "tests/imaging/support/memory_codec.h"

namespace korva::test {
namespace {

int Read(void* buffer, int itemSize, int itemCount, void* source)
{
    return static_cast<QBuffer*>(source)->read(static_cast<char*>(buffer), itemSize * itemCount) / itemSize;
}

int Seek(void* source, std::int64_t offset, TpcSeekOrigin)
{
    auto* buffer = static_cast<QBuffer*>(source);
    // A result other than 0 means failure; the offset counts from the start whatever the origin,
    // and may equal the size.
    return offset > buffer->size() || !buffer->seek(offset);
}

std::int64_t Tell(void* source)
{
    return static_cast<QBuffer*>(source)->pos();
}

int Write(void* buffer, int itemSize, int itemCount, void* rows)
{
    static_cast<QByteArray*>(rows)->append(static_cast<const char*>(buffer), itemSize * itemCount);
    return itemCount;
}

} // namespace

MemoryCodec::MemoryCodec(const QByteArray& stream)
    : input{Read, Seek, Tell, &source}, output{Write, nullptr, nullptr, &rows}
{
    source.setData(stream);
    source.open(QIODevice::ReadOnly);
}

TpcResult MemoryCodec::Decode(TpcDepthIndex depth)
{
    return TPC_DECOMPRESS_BINARY_DATA(TpcReductionIndex::OneToOne, depth, &group, &input, &output, &callback,
                                      &box);
}

} // namespace korva::test
