/*
 * Translates stored font heights, which are in pixels and carry a meaning in their sign, to Qt's
 * point sizes and back.
 */
#include "app/support/fonts.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace korva {
namespace {

// Stored heights are pixels of a screen with 96 to the inch.
constexpr double kPointsPerPixel = 72.0 / 96.0;
// The share of a full cell's height that the characters themselves take.
constexpr double kCharactersPerCell = 0.85;
constexpr double kDefaultPixels = 15;
constexpr int kFixedPitchModern = 0x31;

} // namespace

QFont ToFont(const FontSetting& setting)
{
    QFont font = QFontDatabase::hasFamily(setting.face) ? QFont(setting.face)
                                                        : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    // A negative height is that of the characters, a positive one that of the cell. So -16 gives
    // 16 pixels or 12 points, while 20 gives 17 pixels or 12.75 points; 0 stands for the default
    // of 15 pixels.
    const double pixels =
        setting.height < 0 ? -static_cast<double>(setting.height) : setting.height * kCharactersPerCell;
    font.setPointSizeF(std::clamp(setting.height == 0 ? kDefaultPixels : pixels, 4.0, 200.0) *
                       kPointsPerPixel);
    font.setWeight(setting.weight <= 0 ? QFont::Normal
                                       : QFont::Weight(std::min<int>(setting.weight, QFont::Black)));
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    return font;
}

FontSetting ToFontSetting(const QFont& font)
{
    // Written as a negative height, so that ToFont() does not scale it by kCharactersPerCell: 12
    // points become -16, which reads back as 12.
    return {.height = -static_cast<int>(std::lround(font.pointSizeF() / kPointsPerPixel)),
            .weight = font.weight(),
            .italic = font.italic(),
            .underline = font.underline(),
            .family = kFixedPitchModern,
            .face = font.family()};
}

} // namespace korva
