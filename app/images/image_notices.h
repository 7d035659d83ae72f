// Tells whoever holds images about what the user has done in the dialogs that belong to none of them.
#pragma once

#include "app/images/image_preferences.h"

#include <QObject>

namespace korva {

class ImageNotices : public QObject {
    Q_OBJECT

public:
    static ImageNotices& Instance()
    {
        static ImageNotices notices;
        return notices;
    }

signals:
    void PreferencesChanged(const korva::ImagePreferences& before);
    void RetrievalCancelled();
};

} // namespace korva
