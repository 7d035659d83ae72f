// A page with the strokes of print and of line drawings. It uses no font, so it is the same on every machine.
#pragma once

#include <QImage>

namespace korva {

QImage DrawTrainingPage(int dotsPerInch);

} // namespace korva
