// Carries pictures into and out of the image library, with QImage as the independent form.
#pragma once

#include "include/image_library.h"

#include <QImage>

namespace korva::test {

// Noise, long runs and repeated rows in all the colours of the depth. A bilevel one has white first.
QImage Picture(int depth, QSize size = {1101, 37});

// Hands the picture to the library at the depth that its colour table needs, at 300 dots an inch.
ImageHandle Hold(const QImage& picture);

// In RGB32; null for a bad handle.
QImage PixelsOf(ImageHandle image);
int DepthOf(ImageHandle image);

// The greatest difference in any colour of any pixel; 256 when the sizes differ.
int Difference(const QImage& first, const QImage& second);

constexpr int Code(auto enumerator)
{
    return static_cast<int>(enumerator);
}

} // namespace korva::test
