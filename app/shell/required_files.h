// The administrator's check file, which lists the files that the client cannot run without.
#pragma once

#include "platform/profile.h"

namespace korva {

// Those of the sections' files that do not exist. [COMM Files] are in the communications directory.
QStringList MissingFiles(const Profile& checkFile, const QStringList& sections);

void ShowMissingFiles(const QStringList& files);

} // namespace korva
