// Draws a part of a bitmap into a rectangle, on the screen or on a printer.
#pragma once

#include "companions/imagelib/bitmap.h"

class QPainter;

namespace korva::imagelib {

// Both are false when memory runs out.
bool Display(const Bitmap& bitmap, const QRect& source, QPainter& painter, const QRectF& target);
bool Print(const Bitmap& bitmap, const QRect& source, QPainter& painter, const QRectF& target);

} // namespace korva::imagelib
