// An open TPC file: a small subset of TIFF, of which only the first directory and its first strip count.
#pragma once

#include "include/tpc_codec.h"
#include "include/tpc_file.h"

#include <QFile>

#include <cstdint>
#include <memory>
#include <optional>

namespace korva {

// What the directory says; the initial values stand for absent tags.
struct TpcTiffInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t stripOffset = 0;
    std::uint32_t stripByteCount = 0;
    std::uint16_t resolutionUnit = 2;
    std::uint16_t photometric = 0;
    TpcCompression compression = TpcCompression::Uncompressed;
    std::uint16_t bitsPerSample = 1;
    std::uint16_t samplesPerPixel = 1;
    std::uint16_t planarConfiguration = 1;

    bool TooLarge() const { return width > kMaxImageSide || height > kMaxImageSide; }
};

struct TiffFile {
    std::unique_ptr<QFile> file;
    bool bigEndian;
    std::uint32_t directoryOffset;
    std::uint16_t entryCount;
};

// Null unless the path leads to a regular file that can be read.
std::unique_ptr<QFile> OpenImageFile(const char* dosPath);

// Nothing when the file cannot be read or does not begin as a TPC file.
std::optional<TiffFile> TIFFOpenFile(const char* dosPath);

// Nothing when the file ends inside its directory or inside an array of values.
std::optional<TpcTiffInfo> TIFFReadInfo(const TiffFile& tiff);

} // namespace korva
