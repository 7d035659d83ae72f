/*
 * Draws lines of random letters above a field of random boxes, ellipses, lines and solid bars. The
 * letters are built once as unit-sized paths, and each line then picks its own size and pen width
 * and maps the paths into place. One random generator serves the whole page, so the order of the
 * drawing calls is part of the result. Layout is in design pixels, which the painter scales to the
 * resolution asked for.
 */
#include "tools/table_maker/training_page.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <vector>

namespace korva {
namespace {

// Lengths are in pixels at this resolution.
constexpr double kDesignResolution = 300;
constexpr QSize kPageSize(1400, 1500);
constexpr QRect kTextArea(120, 90, 1160, 900);
// The solid bars start in here and reach up to 120 further right and 30 further down, so they end
// before x = 1399 and y = 1469, still on the page.
constexpr QRect kFigureArea(120, 1040, 1160, 400);
constexpr int kLinePitch = 50;
constexpr int kFigureShapes = 12;

// Letters are strokes in a square whose side is the height of an "x", with the baseline at y = 1.
std::vector<QPainterPath> Alphabet()
{
    const auto stroke = [](std::initializer_list<QPointF> points) {
        QPainterPath path;
        path.addPolygon(QPolygonF(points));
        return path;
    };
    const auto arc = [](const QRectF& box, double start, double sweep) {
        QPainterPath path;
        // Without this move, arcTo would first draw a line from the origin to the start of the
        // arc.
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        return path;
    };
    const auto letter = [](std::initializer_list<QPainterPath> strokes) {
        QPainterPath path;
        for (const QPainterPath& part : strokes)
            path.addPath(part);
        return path;
    };
    const QRectF bowl(0, 0, 0.8, 1);
    const QPainterPath stem = stroke({{0, 0}, {0, 1}});
    const QPainterPath ascender = stroke({{0, -0.5}, {0, 1}});
    const QPainterPath serif = stroke({{-0.15, 1}, {0.15, 1}});
    // Qt measures angles counterclockwise from three o'clock, so the arc starts at (0.7, 0.35),
    // just where the straight leg begins.
    const QPainterPath shoulder = letter({arc({0, 0, 0.7, 0.7}, 0, 160), stroke({{0.7, 0.35}, {0.7, 1}})});
    return {
        arc(bowl, 0, 360),
        letter({arc(bowl, 0, 320), stroke({{0, 0.45}, {0.8, 0.45}})}),
        letter({arc({0, 0, 0.6, 0.5}, 30, 240), arc({0, 0.5, 0.6, 0.5}, 90, -240)}),
        letter({ascender, arc(bowl, 0, 360)}),
        letter({ascender, shoulder}),
        letter({ascender, serif}),
        letter({stem, shoulder, serif}),
        letter({stem, stroke({{0, -0.42}, {0, -0.4}})}),
        letter({stroke({{0.2, -0.3}, {0.2, 0.9}, {0.5, 1}}), stroke({{0, 0}, {0.5, 0}})}),
        stroke({{0, 0}, {0.4, 1}, {0.8, 0}}),
        stroke({{0, 0}, {0.7, 0}, {0, 1}, {0.7, 1}}),
    };
}

class Draughtsman {
public:
    explicit Draughtsman(QPainter& painter) : painter_(painter) {}

    void DrawLine(double baseline)
    {
        constexpr double kLetterGap = 0.35;
        constexpr double kWordGap = 0.7;
        constexpr int kLettersPerWord = 5;
        const double size = Between(13, 25);
        painter_.setPen(QPen(Qt::black, size * Between(0.11, 0.21)));
        for (double x = kTextArea.left(); x < kTextArea.right();) {
            const QPainterPath& shape = alphabet_[random_.bounded(static_cast<int>(alphabet_.size()))];
            // Maps y = 1 to the baseline, then drops the letter by less than 2. At size 20 and
            // baseline 90, an ascender's top lands at 90 - 20 - 10 = 60 before the drop.
            const QPainterPath letter =
                QTransform(size, 0, 0, size, x, baseline - size + Between(0, 2)).map(shape);
            painter_.drawPath(letter);
            // The gap moves x on even after the dotted stem, whose path has no width, so the loop
            // ends.
            x = letter.boundingRect().right() + size * kLetterGap;
            if (random_.bounded(kLettersPerWord) == 0)
                x += size * kWordGap;
        }
    }

    // Random arguments stand in braces, which every compiler evaluates in the same order.
    void DrawShapes()
    {
        painter_.setPen(QPen(Qt::black, Between(1, 5)));
        painter_.drawRect(QRectF{PointInFigure(), PointInFigure()});
        painter_.drawEllipse(QRectF{PointInFigure(), PointInFigure()});
        painter_.drawLine(QLineF{PointInFigure(), PointInFigure()});
        painter_.fillRect(QRectF{PointInFigure(), QSizeF{Between(10, 120), Between(5, 30)}}, Qt::black);
    }

private:
    // The result can equal low but stays below high.
    double Between(double low, double high) { return low + random_.bounded(high - low); }

    QPointF PointInFigure()
    {
        return {Between(kFigureArea.left(), kFigureArea.right()),
                Between(kFigureArea.top(), kFigureArea.bottom())};
    }

    QPainter& painter_;
    std::vector<QPainterPath> alphabet_ = Alphabet();
    // Starts from Qt's fixed default seed, so runs repeat the same sequence. A draw added, removed
    // or moved changes what is drawn after it.
    QRandomGenerator random_;
};

} // namespace

QImage DrawTrainingPage(int dotsPerInch)
{
    const double scale = dotsPerInch / kDesignResolution;
    QImage page(kPageSize * scale, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Pen widths scale too: at 200 dots per inch the factor is 2/3, and the page is 933 by 1000
    // pixels.
    painter.scale(scale, scale);

    Draughtsman draughtsman(painter);
    // The bottom is 989, so the baselines run from 90 to 940, 18 lines in all.
    for (int baseline = kTextArea.top(); baseline <= kTextArea.bottom(); baseline += kLinePitch)
        draughtsman.DrawLine(baseline);
    for (int shape = 0; shape < kFigureShapes; ++shape)
        draughtsman.DrawShapes();
    return page;
}

} // namespace korva
