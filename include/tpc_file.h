// The limits of a TPC file, and the tags and types in its directory, which are those of TIFF 6.0.
#pragma once

#include <cstdint>

namespace korva {

inline constexpr int kMaxImageSide = 32767;

inline constexpr int kTiffHeaderSize = 8;
inline constexpr int kTiffEntrySize = 12;

enum class TiffType : std::uint16_t { Short = 3, Long = 4 };

enum class TiffTag : std::uint16_t {
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    PhotometricInterpretation = 262,
    FillOrder = 266,
    StripOffsets = 273,
    SamplesPerPixel = 277,
    StripByteCounts = 279,
    PlanarConfiguration = 284,
    ResolutionUnit = 296,
};

} // namespace korva
