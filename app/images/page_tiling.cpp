/*
 * Works out how many sheets an image takes and where the image and the map lie on each. The
 * constructor does the measuring once, and the other methods derive positions from what it stored,
 * so they can be called in any order.
 */
#include "app/images/page_tiling.h"

#include <algorithm>
#include <cmath>

namespace korva {
namespace {

// In percent of the printable area.
constexpr QRect kUsable(2, 5, 96, 93);
// So that a page at 100% has room for the margins above.
constexpr double kOriginalSizeFactor = 0.95;
constexpr double kMapRowHeight = 1.4; // in cell widths
constexpr int kMapGap = 2;

// Rounds up: with 960 usable dots, a length of 960 takes one sheet and 961 takes two.
int SheetsFor(int length, int usable)
{
    return std::max(1, (length + usable - 1) / usable);
}

} // namespace

double PrintScaleOf(int percent)
{
    // Area grows with the square of the side, so 25 percent gives a scale of 0.5.
    return std::sqrt(percent / 100.0);
}

PageTiling::PageTiling(QSize image, QSize printable, double printScale)
    : usable_(printable.width() * kUsable.x() / 100, printable.height() * kUsable.y() / 100,
              std::max(1, printable.width() * kUsable.width() / 100),
              std::max(1, printable.height() * kUsable.height() / 100))
{
    const double factor = printScale * kOriginalSizeFactor;
    printed_ = printScale == kFitToPage ? image.scaled(usable_.size(), Qt::KeepAspectRatio)
                                        : QSize(static_cast<int>(image.width() * factor),
                                                static_cast<int>(image.height() * factor));
    printed_ = printed_.expandedTo({1, 1});
    sheets_ = {SheetsFor(printed_.width(), usable_.width()), SheetsFor(printed_.height(), usable_.height())};
    const int unit = usable_.width() / 100;
    cell_ = {unit, unit * printable.height() / std::max(1, printable.width())};
}

QRect PageTiling::ImageRect(QPoint sheet) const
{
    // Each column shifts the image left by one usable width: if that is 960 and starts at 20,
    // column 1 sees the left edge at -940.
    return {usable_.topLeft() - QPoint(sheet.x() * usable_.width(), sheet.y() * usable_.height()), printed_};
}

QRect PageTiling::MapCell(QPoint sheet) const
{
    // Negative, as the map lies above the usable part: two rows of cells 9 wide give -25 - 2 =
    // -27.
    const int mapTop = -static_cast<int>(sheets_.height() * cell_.width() * kMapRowHeight) - kMapGap;
    return {usable_.topLeft() + QPoint(sheet.x() * cell_.width(), mapTop + sheet.y() * cell_.height()),
            cell_};
}

QPoint PageTiling::NameCorner() const
{
    return usable_.topLeft() + QPoint((sheets_.width() + 2) * cell_.width(), 0);
}

} // namespace korva
