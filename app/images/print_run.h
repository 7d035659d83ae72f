// Prints images as one job, each on as many sheets as its size needs, under a progress dialog.
#pragma once

#include "app/images/image_manager.h"

namespace korva {

// Images that are not in hand, or cannot be decoded, are left out. A run that is asked for while another is
// printing follows that one.
void RunPrintImages(SharedImages manager, const QList<int>& images, double printScale);

} // namespace korva
