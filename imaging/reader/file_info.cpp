// The two questions that PICREAD answers about a file: what type it is, and what image it holds.
#include "imaging/reader/other_formats.h"
#include "imaging/reader/tiff_file.h"
#include "include/picread.h"

namespace korva {
namespace {

constexpr int kNotReadable = -1;

struct Depth {
    int samplesPerPixel;
    int bitsPerSample;
    TpcDibKind kind;
};

constexpr Depth kDepths[] = {
    {1, 1, TpcDibKind::Bilevel},
    {1, 4, TpcDibKind::Gray16},
    {1, 8, TpcDibKind::Gray256},
    {3, 8, TpcDibKind::TrueColor},
};

// Both numbers must match exactly, so three samples of 8 bits are TrueColor while three of 4 bits
// are None. ColorCube does not come from a file: ChooseRendering picks it for the screen.
TpcDibKind KindOf(const TpcTiffInfo& info)
{
    for (const Depth& depth : kDepths) {
        if (depth.samplesPerPixel == info.samplesPerPixel && depth.bitsPerSample == info.bitsPerSample)
            return depth.kind;
    }
    return TpcDibKind::None;
}

std::optional<TpcTiffInfo> ReadInfo(const char* path)
{
    const auto tiff = TIFFOpenFile(path);
    return tiff ? TIFFReadInfo(*tiff) : std::nullopt;
}

// The range test relies on the order of the enumerators from Base300 to DeepGeneral. No value
// means that the image library is asked instead.
std::optional<ImageFileType> TypeOf(TpcCompression compression)
{
    using enum TpcCompression;
    if (compression == Uncompressed)
        return ImageFileType::TpcUncompressed;
    if (compression == Lossless)
        return ImageFileType::TpcLossless;
    if (compression == Group3 || compression == Group4 || compression == Jpeg ||
        (compression >= Base300 && compression <= DeepGeneral))
        return ImageFileType::TpcCompressed;
    return std::nullopt;
}

} // namespace

// When the file is unreadable or too large, info stays untouched. With an unsupported depth it is
// filled in, but the result is still kNotReadable.
int TPCGETFILEINFO(const char* path, TpcFileInfo* info)
{
    const auto found = ReadInfo(path);
    // The size must be checked before the casts below, which keep only 16 bits.
    if (!found || found->TooLarge())
        return kNotReadable;
    *info = {static_cast<std::int16_t>(found->width),
             static_cast<std::int16_t>(found->height),
             static_cast<std::int16_t>(found->samplesPerPixel),
             static_cast<std::int16_t>(found->bitsPerSample),
             found->compression,
             KindOf(*found)};
    return info->kind == TpcDibKind::None ? kNotReadable : 0;
}

ImageFileType GETIMAGEFILETYPE(const char* path)
{
    const auto file = OpenImageFile(path);
    if (!file)
        return ImageFileType::Unreadable;
    if (file->read(kBitmapSignature.size()) == kBitmapSignature)
        return ImageFileType::WindowsBitmap;
    const auto info = ReadInfo(path);
    // A file that is no TIFF and a TIFF whose compression TypeOf does not list end the same way,
    // with the image library deciding.
    const auto type = info ? TypeOf(info->compression) : std::nullopt;
    return type ? *type : ProbeWithImageLibrary(path);
}

} // namespace korva
