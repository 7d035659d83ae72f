// The pictures of the progress dialog: four devices, joined by three lines that light up as the way is made.
#pragma once

#include "include/dialview.h"

#include <QIcon>
#include <QWidget>

#include <array>

namespace korva {

enum class Device { Port, Modem, Telephone, Network };

class DeviceRow : public QWidget {
public:
    static constexpr int kPlaces = 4;

    DeviceRow();

    // A device that is done or has failed wears a badge.
    void SetPicture(int place, Device device, ProgressValue state);
    // Lights the first `count` lines.
    void SetLitLines(int count);
    // Counted from 1.
    void SetBlinkLine(int line);
    void Blink();

    QSize sizeHint() const override;

private:
    struct Picture {
        QIcon device;
        QIcon badge;
    };

    void paintEvent(QPaintEvent* event) override;
    QRect PictureRect(int place) const;

    std::array<Picture, kPlaces> pictures_;
    int litLines_ = 0;
    int blinkLine_ = 0;
    bool blinkLit_ = false;
};

} // namespace korva
