/*
 * Paints a row of four places for device icons, with lines between them that can be dark, lit or
 * flashing. The setters and Blink only store state and ask for a repaint; paintEvent then derives
 * the whole picture from that state. PictureRect and sizeHint use the same measures, which keeps
 * the row centred when the widget is wider than its hint.
 */
#include "script/view/device_row.h"

#include "platform/desktop/icons.h"

#include <QPainter>

namespace korva {
namespace {

constexpr int kPictureSize = 48;
constexpr int kBadgeSize = 20;
constexpr int kLineLength = 44;
constexpr int kLineWidth = 4;
constexpr int kLineGap = 8;
constexpr int kMargin = 8;
constexpr QRgb kLitColour = 0x2EB84B;

// By Device.
constexpr const char* kDeviceIcons[] = {"signon-port", "signon-modem", "signon-telephone", "signon-network"};

} // namespace

DeviceRow::DeviceRow()
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void DeviceRow::SetPicture(int place, Device device, ProgressValue state)
{
    // Assigning a whole Picture also clears the old badge, so a device that starts again shows
    // none.
    pictures_[place] = {LoadIcon(kDeviceIcons[static_cast<int>(device)])};
    if (state != ProgressValue::Started)
        pictures_[place].badge = LoadIcon(state == ProgressValue::Done ? "signon-done" : "signon-failed");
    update();
}

void DeviceRow::SetLitLines(int count)
{
    litLines_ = count;
    update();
}

void DeviceRow::SetBlinkLine(int line)
{
    blinkLine_ = line;
    update();
}

void DeviceRow::Blink()
{
    blinkLit_ = !blinkLit_;
    update();
}

QSize DeviceRow::sizeHint() const
{
    // With the measures above this is 4 * 48 + 3 * 44 + 2 * 8 = 340 wide and 48 + 2 * 8 = 64 high.
    return {kPlaces * kPictureSize + (kPlaces - 1) * kLineLength + 2 * kMargin, kPictureSize + 2 * kMargin};
}

void DeviceRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int place = 0; place < kPlaces; ++place) {
        const QRect picture = PictureRect(place);
        QRect badge(0, 0, kBadgeSize, kBadgeSize);
        badge.moveBottomRight(picture.bottomRight() + QPoint(kMargin / 2, kMargin / 2));
        pictures_[place].device.paint(&painter, picture);
        pictures_[place].badge.paint(&painter, badge);
    }
    for (int line = 1; line < kPlaces; ++line) {
        // Line n joins places n - 1 and n, and is left out while either has no icon.
        if (pictures_[line - 1].device.isNull() || pictures_[line].device.isNull())
            continue;
        const bool lit = line == blinkLine_ ? blinkLit_ : line <= litLines_;
        const QRect left = PictureRect(line - 1);
        painter.setPen(QPen(lit ? QColor(kLitColour) : palette().mid().color(), kLineWidth, Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(left.right() + kLineGap, left.center().y(), PictureRect(line).left() - kLineGap,
                         left.center().y());
    }
}

QRect DeviceRow::PictureRect(int place) const
{
    const int left = (width() - sizeHint().width()) / 2 + kMargin;
    return {left + place * (kPictureSize + kLineLength), kMargin, kPictureSize, kPictureSize};
}

} // namespace korva
