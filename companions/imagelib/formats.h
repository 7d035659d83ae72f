// The eighteen file formats: how each is recognised, which depths it stores, and who reads and writes it.
#pragma once

#include "companions/imagelib/bitmap.h"
#include "include/image_library.h"

#include <QByteArray>

#include <optional>

namespace korva::imagelib {

struct FileFormat {
    bool Stores(int depth) const { return (depths >> depth & 1) != 0; }

    ImageFormat number;
    std::uint32_t depths; // bit n stands for n bits a pixel
    bool (*matches)(const QByteArray& file);
    std::optional<Bitmap> (*read)(const QByteArray& file);
    std::optional<QByteArray> (*write)(const Bitmap& bitmap);
};

// Both give null when there is no such format.
const FileFormat* FindFormat(ImageFormat number);
const FileFormat* RecognizeFormat(const QByteArray& file);

} // namespace korva::imagelib
