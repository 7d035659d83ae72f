// Chooses a fixed-pitch font. Unlike Qt's own font dialog it can keep the size within limits.
#pragma once

#include "platform/desktop/dialog.h"

class QCheckBox;
class QListWidget;

namespace korva {

struct PointSizes {
    int smallest;
    int largest;
};

class FontDlg : public Dialog {
public:
    FontDlg(const QFont& font, PointSizes sizes, QWidget* owner);

    QFont ChosenFont() const;

private:
    QFont initial_;
    QListWidget* faces_;
    QListWidget* sizes_;
    QCheckBox* bold_;
    QCheckBox* italic_;
};

} // namespace korva
