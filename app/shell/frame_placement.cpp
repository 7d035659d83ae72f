#include "app/shell/frame_placement.h"

#include "app/support/settings.h"
#include "platform/desktop/placement.h"

#include <QScreen>
#include <QWidget>

namespace korva {
namespace {

constexpr char kSection[] = "Application Position";
constexpr QSize kDefaultSize(1060, 740);

} // namespace

void RestorePlacement(QWidget& frame)
{
    const auto edge = [](const char* key) {
        return std::clamp(DisplayIni().Int(kSection, key), 0, QWIDGETSIZE_MAX);
    };
    const QRect saved(edge("Left"), edge("Top"), edge("Right") - edge("Left"), edge("Bottom") - edge("Top"));
    // The screen on which it was may be gone.
    const QRect desktop = frame.screen()->virtualGeometry();
    if (saved.isValid() && saved.intersects(desktop)) {
        frame.setGeometry(QRect(saved.topLeft(), saved.size().boundedTo(desktop.size())));
    } else {
        frame.resize(kDefaultSize.boundedTo(frame.screen()->availableSize() * 0.95));
        CenterOnDesktop(frame);
    }
}

bool StartsMaximized()
{
    return DisplayIni().Flag(kSection, "Maximized") || UserIni().Flag(kUserSettings, "Initially Maximized");
}

void SavePlacement(const QWidget& frame)
{
    const QRect place = frame.normalGeometry();
    DisplayIni().Write(kSection, {{"Left", QString::number(place.x())},
                                  {"Right", QString::number(place.x() + place.width())},
                                  {"Top", QString::number(place.y())},
                                  {"Bottom", QString::number(place.y() + place.height())},
                                  {"Maximized", QString::number(frame.isMaximized())}});
}

} // namespace korva
