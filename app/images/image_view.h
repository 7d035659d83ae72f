// Which part of an image a window shows: the arithmetic of zoom, rotation and scrolling.
#pragma once

#include <QRect>

#include <optional>

namespace korva {

// A zoom value is the linear scale in hundredths. The percentage that the user sees is one of areas.
int ZoomOfPercent(int percent);
// To the nearest five.
int PercentOfZoom(int zoom);

inline constexpr int kMinZoomPercent = 5;
inline constexpr int kMaxZoomPercent = 20000;

// Clockwise, in degrees.
enum class Rotation { None = 0, Quarter = 90, Half = 180, ThreeQuarters = 270 };

// The further turn that leads from one to the other.
Rotation TurnBetween(Rotation from, Rotation to);

// Zooming and turning keep the point at the centre of the window where it is.
class ImageView {
public:
    // As scanned. Until it is known the view is empty.
    void SetImageSize(QSize size);
    // The client area includes the room that scroll bars take when they are needed.
    void SetClient(QSize client, int barExtent);

    int GetZoom() const { return zoom_; }
    void SetZoom(int zoom);
    // False, with nothing changed, at the limit.
    bool Enlarge();
    bool Reduce();
    // The selection is in client coordinates.
    void EnlargeSelection(const QRect& selection);
    void FitToClient();

    Rotation GetRotation() const { return rotation_; }
    void SetRotation(Rotation rotation);

    // The point of the scaled image at the client area's corner.
    QPoint GetScrollOffset() const { return offset_; }
    void SetScrollOffset(QPoint offset);
    // The highest offsets; 0 in a direction that needs no scroll bar.
    QSize ScrollRange() const;
    QSize LineStep() const;
    // The client area without its scroll bars.
    QSize VisibleSize() const { return VisibleIn(client_); }

    QSize OriginalSize() const { return original_; }
    QSize ScaledSize() const;
    // Where the whole scaled image lies, in client coordinates.
    QRect GetDisplayRect() const { return {-offset_, ScaledSize()}; }
    // The client area, within the room, that shows as much of the image as it can and nothing else.
    QSize ClientSizeWithin(QSize room) const;

    // What a drag between two client points selects; nothing when that is too small to be meant.
    std::optional<QRect> SelectionOf(QPoint from, QPoint to) const;
    // The pixels, of the image as it is turned now, under a selection or else all of them.
    QRect PixelsOf(const std::optional<QRect>& selection) const;

private:
    QSize TurnedSize() const;
    double ScaleDivisor() const;
    QSize VisibleIn(QSize client) const;
    // As fractions of the image's width and height.
    QPointF Centre() const;
    QPointF FractionAt(QPointF clientPoint) const;
    void CentreOn(QPointF fraction);
    void ZoomAround(int zoom, QPointF fraction);

    QSize original_{0, 0};
    QSize client_{0, 0};
    int barExtent_ = 0;
    int zoom_ = 100;
    double factor_ = 1; // the zoom value's, unless that would make the image too large
    Rotation rotation_ = Rotation::None;
    QPoint offset_;
};

} // namespace korva
