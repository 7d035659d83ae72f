// Keeps the main window's place and size from one run to the next.
#pragma once

class QWidget;

namespace korva {

void RestorePlacement(QWidget& frame);
bool StartsMaximized();
void SavePlacement(const QWidget& frame);

} // namespace korva
