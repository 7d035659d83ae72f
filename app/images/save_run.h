// Writes images to files, one by one under a progress dialog. The caller keeps the manager alive.
#pragma once

#include <QList>

namespace korva {

class CImageManager;

// Lets the user look over the files first, and is false when the user backs out there. Images that are not in
// hand are left out.
bool RunSaveImages(CImageManager& manager, const QList<int>& images);

// Makes the file of every image outlive the manager.
void KeepAllImages(CImageManager& manager);

} // namespace korva
