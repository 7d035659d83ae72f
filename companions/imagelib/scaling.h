// Scales a bitmap by area: each new pixel is the mean of what it covers, so reduced text turns gray instead
// of falling apart, and enlarged pixels stay sharp.
#pragma once

#include "companions/imagelib/bitmap.h"

#include <QImage>

namespace korva::imagelib {

// The `wanted` part of the picture that `source` gives when it is scaled to `size`. The work depends on that
// part alone. A null image when there is no memory for it.
QImage Scale(const Bitmap& bitmap, const QRect& source, QSize size, const QRect& wanted);

} // namespace korva::imagelib
