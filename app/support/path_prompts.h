// Path checks that explain a fault to the user. Each is true when the path can be used.
#pragma once

#include "app/support/path_names.h"

class QWidget;

namespace korva {

// Expands the path's environment references in place.
bool CheckEnvironmentPath(QString& path, QWidget* owner = nullptr);

bool CheckPathNameWithMessage(const QString& path, PathKind kind, QWidget* owner = nullptr);

// Offers to create a directory that is missing.
bool CheckDirectoryExists(const QString& directory, QWidget* owner = nullptr);

// A valid file name in a directory that exists, or that the user has agreed to create.
bool CheckOutputFilePath(const QString& path, QWidget* owner = nullptr);

} // namespace korva
