/*
 * Works out the scaled size of an image, the part of it that fits the window and the scroll
 * offset. Zooming and turning first note a point as a fraction of the image, then change the scale
 * or rotation, and finally scroll that point back to the middle. Fractions are used because they
 * stay valid while the scaled size changes. Offsets go through SetScrollOffset(), which clamps
 * them to the current range, so a new size, client area or zoom has to end there or at zero.
 */
#include "app/images/image_view.h"

#include <algorithm>
#include <cmath>

namespace korva {
namespace {

constexpr int kFullTurn = 360;
constexpr int kQuarterTurn = 90;
// An image with a longer side than this is a scanned page, and 100% shows it at a quarter.
constexpr int kLongestUndividedSide = 2000;
constexpr int kPageDivisor = 4;
constexpr int kLongestScaledSide = 32760;
constexpr double kMostSelectionGain = 5;
constexpr int kLargestIgnoredDrag = 10;

// A ninth of the range, but at least 30 and at most a quarter of what is visible. With 400
// visible, a range of 90 gives 30 and one of 2700 gives 100.
int LineStepOf(int range, int visible)
{
    constexpr int kStepsInRange = 9;
    constexpr int kShortestStep = 30;
    return std::max(1, std::min(std::max(range / kStepsInRange, kShortestStep), visible / 4));
}

double RatioToFit(QSize size, QSize room)
{
    return std::min(static_cast<double>(room.width()) / size.width(),
                    static_cast<double>(room.height()) / size.height());
}

} // namespace

// Areas grow with the square of the scale, hence the root: 50% gives 70, and PercentOfZoom(70)
// turns 49 back into 50.
int ZoomOfPercent(int percent)
{
    return static_cast<int>(10 * std::sqrt(percent));
}

int PercentOfZoom(int zoom)
{
    return (zoom * zoom / 100 + 3) / 5 * 5;
}

Rotation TurnBetween(Rotation from, Rotation to)
{
    // The added full turn keeps the remainder from being negative: from 90 to 0 is 270.
    return static_cast<Rotation>((static_cast<int>(to) - static_cast<int>(from) + kFullTurn) % kFullTurn);
}

void ImageView::SetImageSize(QSize size)
{
    if (std::exchange(original_, size) == size)
        return;
    // Applies the limit on the scaled side to the new image, which may be larger than the last.
    SetZoom(zoom_);
    offset_ = {};
}

void ImageView::SetClient(QSize client, int barExtent)
{
    client_ = client;
    barExtent_ = barExtent;
    SetScrollOffset(offset_);
}

void ImageView::SetZoom(int zoom)
{
    ZoomAround(zoom, Centre());
}

bool ImageView::Enlarge()
{
    // At least one step up, since 11 / 10 of a zoom below 10 is cut back to the same number.
    const int zoom = std::max(zoom_ * 11 / 10, zoom_ + 1);
    if (zoom > ZoomOfPercent(kMaxZoomPercent))
        return false;
    SetZoom(zoom);
    return true;
}

bool ImageView::Reduce()
{
    const int zoom = zoom_ * 9 / 10;
    if (zoom < ZoomOfPercent(kMinZoomPercent))
        return false;
    SetZoom(zoom);
    return true;
}

void ImageView::EnlargeSelection(const QRect& selection)
{
    // A selection of 200 x 100 in a client area of 800 x 600 could grow 4 or 6 times; the smaller
    // factor, 4, keeps all of it in view.
    const int percent =
        static_cast<int>(100 * std::min(kMostSelectionGain, RatioToFit(selection.size(), client_)));
    ZoomAround(zoom_ * percent / 100, FractionAt(QRectF(selection).center()));
}

void ImageView::FitToClient()
{
    // ScaledSize() divides by the divisor, so it is multiplied in here. A page of 2400 x 3200 in
    // 600 x 800 has a ratio of 0.25 and a divisor of 4, which gives zoom 100.
    if (!original_.isEmpty())
        SetZoom(static_cast<int>(100 * ScaleDivisor() * RatioToFit(TurnedSize(), client_)));
}

void ImageView::SetRotation(Rotation rotation)
{
    // Taken before rotation_ changes, because it depends on the present scaled size. Each
    // clockwise quarter turn moves (x, y) to (1 - y, x), so the top left corner (0, 0) becomes the
    // top right, (1, 0).
    QPointF centre = Centre();
    for (int degrees = static_cast<int>(TurnBetween(rotation_, rotation)); degrees > 0;
         degrees -= kQuarterTurn)
        centre = {1 - centre.y(), centre.x()};
    rotation_ = rotation;
    CentreOn(centre);
}

void ImageView::SetScrollOffset(QPoint offset)
{
    const QSize range = ScrollRange();
    offset_ = {std::clamp(offset.x(), 0, range.width()), std::clamp(offset.y(), 0, range.height())};
}

QSize ImageView::ScrollRange() const
{
    return (ScaledSize() - VisibleSize()).expandedTo({0, 0});
}

QSize ImageView::LineStep() const
{
    return {LineStepOf(ScrollRange().width(), VisibleSize().width()),
            LineStepOf(ScrollRange().height(), VisibleSize().height())};
}

QSize ImageView::ScaledSize() const
{
    const auto scaled = [this](int side) {
        // Keeps a product that is whole from being cut to the number below.
        constexpr double kRoundingSlack = 1e-6;
        // A side that is not empty keeps at least one pixel at the smallest zoom.
        return side == 0 ? 0
                         : std::max(1, static_cast<int>(side * factor_ / ScaleDivisor() + kRoundingSlack));
    };
    return {scaled(TurnedSize().width()), scaled(TurnedSize().height())};
}

QSize ImageView::ClientSizeWithin(QSize room) const
{
    // The room that bars would take is added to the image's size. With bars of 16, an image of 300
    // x 2000 in a room of 800 x 600 needs only the vertical one and gets 316 x 600.
    const QSize bars = room - VisibleIn(room);
    return (ScaledSize() + bars).boundedTo(room);
}

std::optional<QRect> ImageView::SelectionOf(QPoint from, QPoint to) const
{
    const QRect shown = GetDisplayRect() & QRect({}, VisibleSize());
    const QRect selection = QRectF(from, to).normalized().toRect() & shown;
    const bool large = selection.width() > kLargestIgnoredDrag || selection.height() > kLargestIgnoredDrag;
    // The drag has to start on the image, but may end outside it and is then cut off at the edge.
    if (!shown.contains(from) || selection.isEmpty() || !large)
        return std::nullopt;
    return selection;
}

QRect ImageView::PixelsOf(const std::optional<QRect>& selection) const
{
    const QRect all({}, TurnedSize());
    if (!selection)
        return all;
    const auto pixelAt = [&](QPointF clientPoint) {
        const QPointF point = clientPoint + offset_;
        return QPointF(point.x() * all.width() / ScaledSize().width(),
                       point.y() * all.height() / ScaledSize().height());
    };
    const QRectF area(*selection);
    // Pixels that are only partly covered are included, and rounding outwards is kept within the
    // image.
    return QRectF(pixelAt(area.topLeft()), pixelAt(area.bottomRight())).toAlignedRect() & all;
}

QSize ImageView::TurnedSize() const
{
    const bool sideways = rotation_ == Rotation::Quarter || rotation_ == Rotation::ThreeQuarters;
    return sideways ? original_.transposed() : original_;
}

double ImageView::ScaleDivisor() const
{
    return std::max(original_.width(), original_.height()) > kLongestUndividedSide ? kPageDivisor : 1;
}

QSize ImageView::VisibleIn(QSize client) const
{
    // Either bar may take the room that made the other unnecessary.
    const QSize scaled = ScaledSize();
    // With bars of 16, an image of 790 x 700 in 800 x 600 needs no horizontal bar at first. The
    // vertical one leaves 784, which is less than 790, so both appear.
    bool horizontal = client.width() < scaled.width();
    const bool vertical = client.height() - (horizontal ? barExtent_ : 0) < scaled.height();
    horizontal = client.width() - (vertical ? barExtent_ : 0) < scaled.width();
    return (client - QSize(vertical, horizontal) * barExtent_).expandedTo({0, 0});
}

QPointF ImageView::Centre() const
{
    // For an image smaller than the client area this is the middle of the image, not of the
    // window.
    const QSize shown = VisibleSize().boundedTo(ScaledSize());
    return FractionAt(QRectF({}, QSizeF(shown)).center());
}

QPointF ImageView::FractionAt(QPointF clientPoint) const
{
    // Avoids dividing by zero while the view is empty.
    const QSize scaled = ScaledSize().expandedTo({1, 1});
    const QPointF point = clientPoint + offset_;
    return {point.x() / scaled.width(), point.y() / scaled.height()};
}

void ImageView::CentreOn(QPointF fraction)
{
    const QPointF centre(fraction.x() * ScaledSize().width(), fraction.y() * ScaledSize().height());
    SetScrollOffset((centre - QRectF({}, QSizeF(VisibleSize())).center()).toPoint());
}

void ImageView::ZoomAround(int zoom, QPointF fraction)
{
    zoom_ = std::clamp(zoom, 1, ZoomOfPercent(kMaxZoomPercent));
    factor_ = zoom_ / 100.0;
    const double longestSide = std::max(original_.width(), original_.height()) / ScaleDivisor();
    // The limit can leave factor_ and zoom_ apart. A side of 10000 counts as 2500 and would be
    // 35000 at zoom 1400, so factor_ becomes 13.104 and zoom_ 1300.
    if (factor_ * longestSide > kLongestScaledSide) {
        factor_ = kLongestScaledSide / longestSide;
        zoom_ = static_cast<int>(factor_ < 1 ? 100 * factor_ : 100 * std::floor(factor_));
    }
    CentreOn(fraction);
}

} // namespace korva
