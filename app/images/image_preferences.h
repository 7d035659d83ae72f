// The user's choices about showing, saving and printing images, which hold for the whole program.
#pragma once

#include "app/images/image_formats.h"

namespace korva {

struct ImagePreferences {
    bool SingleImgMode = false;
    bool AutoSave = false;
    bool PromptSave = true;
    bool HeaderShowImgName = true;
    bool HeaderShowMap = true;
    bool SoundRetrDone = false;
    bool SoundPrtDone = false;
    int DefaultFormat = 0; // always a position in ImageFormatTable

    const SaveFormat& DefaultSaveFormat() const { return ImageFormatTable[DefaultFormat]; }
};

// As last read or written.
const ImagePreferences& ImagePrefs();

void ReadImagePreferences();
// They take effect even when the file cannot be written, which is reported.
void WriteImagePreferences(const ImagePreferences& preferences);

} // namespace korva
