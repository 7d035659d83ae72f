/*
 * Lets the colour table of a bilevel page decide its colours, around a coder that ignores it.
 * Reading inverts the decoded page when the stored table puts white first. Writing hands over the
 * negative, then overwrites the table to match.
 */
#include "companions/imagelib/pcx_file.h"

#include "companions/imagelib/bytes.h"

namespace korva::imagelib {
namespace {

constexpr QByteArrayView kWhiteThenBlack("\xFF\xFF\xFF\0\0\0", 6);

// Of the first page.
qsizetype ColorTableOffset(const QByteArray& file, Coder coder)
{
    // In a DCX file the second number is the offset of the first page, so a page at 4100 has its
    // table at 4116.
    constexpr qsizetype kOffsetInPage = 16;
    ByteReader<QSysInfo::LittleEndian> directory(file);
    directory.Long();
    return kOffsetInPage + (coder == Coder::Dcx ? directory.Long() : 0);
}

Bitmap Negative(Bitmap bilevel)
{
    for (const int index : {0, 1})
        bilevel.SetColor(index, ~bilevel.Color(index));
    return bilevel;
}

} // namespace

std::optional<Bitmap> ReadPcx(const QByteArray& file, Coder coder)
{
    const std::optional<Bitmap> bitmap = ReadWithMagick(file, coder);
    const bool whiteFirst =
        file.mid(ColorTableOffset(file, coder), kWhiteThenBlack.size()) == kWhiteThenBlack;
    return bitmap && bitmap->IsBlackAndWhite() && whiteFirst ? Negative(*bitmap) : bitmap;
}

std::optional<QByteArray> WritePcx(const Bitmap& bitmap, Coder coder)
{
    if (!bitmap.IsBlackAndWhite())
        return WriteWithMagick(bitmap, coder);
    std::optional<QByteArray> file = WriteWithMagick(Negative(bitmap), coder);
    if (file)
        file->replace(ColorTableOffset(*file, coder), kWhiteThenBlack.size(), kWhiteThenBlack);
    return file;
}

} // namespace korva::imagelib
