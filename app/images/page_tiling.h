// How a printed image is spread over sheets of paper. All measures are in the printer's dots.
#pragma once

#include <QRect>

namespace korva {

inline constexpr double kFitToPage = 0;

// The linear scale for a percentage of the image's area.
double PrintScaleOf(int percent);

// A sheet is named by its column and row.
class PageTiling {
public:
    PageTiling(QSize image, QSize printable, double printScale);

    // Columns and rows.
    QSize Sheets() const { return sheets_; }
    // The part of every sheet that shows the image.
    QRect Usable() const { return usable_; }
    // Where the whole image lies, as seen from that sheet.
    QRect ImageRect(QPoint sheet) const;

    // That sheet's cell in the map, which lies above the usable part.
    QRect MapCell(QPoint sheet) const;
    // The lower left corner of the image's name, beside the map.
    QPoint NameCorner() const;

private:
    QRect usable_;
    QSize printed_;
    QSize sheets_;
    QSize cell_;
};

} // namespace korva
