// The drawings in data/icons.
#pragma once

#include <QIcon>

namespace korva {

// By the file's name without ".svg". Sharp at any size and pixel density.
QIcon LoadIcon(const QString& name);

} // namespace korva
