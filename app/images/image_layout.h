// Where image windows go in the frame, and where an image goes on the full screen.
#pragma once

#include "app/images/image_view.h"

#include <QMargins>

namespace korva {

// As an x: against the right edge of the area.
inline constexpr int kRightAligned = -1;

// The window that shows as much of the image as the area allows, as near to the position as it can be.
QRect ImageWindowRect(const ImageView& view, QPoint position, QMargins frame, QSize area);

// The top of the next window of a stack that shows every caption, and starts again before it gets too low.
int NextWindowTop(int top, int captionHeight, QSize area);

// A wide image lies along the top, and a tall one in the middle.
QRect FullScreenRect(QSize image, QSize screen);

} // namespace korva
