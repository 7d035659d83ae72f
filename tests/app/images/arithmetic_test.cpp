/*
 * Checks the arithmetic behind image windows, printing and document screens with plain sizes and
 * headers, without opening a window or a file. The view tests set the image size and the client
 * area first, then change zoom, rotation or scroll offset and read the geometry back. The layout
 * tests place such views in an area of 800 by 600. The tiling and identity tests build one object
 * from its inputs and query it.
 */
#include "app/host/headers.h"
#include "app/images/document_identity.h"
#include "app/images/image_layout.h"
#include "app/images/page_tiling.h"
#include "tests/support/testing.h"

namespace korva::test {
namespace {

constexpr int kBar = 16;
constexpr QSize kPage(2550, 3300);

ImageView ViewOf(QSize image, QSize client)
{
    ImageView view;
    view.SetImageSize(image);
    view.SetClient(client, kBar);
    return view;
}

// A square of 2 by 2 at the centre of the visible part is mapped to pixels of the image as
// currently rotated.
QPoint PixelAtCentre(const ImageView& view)
{
    return view.PixelsOf(QRect(QRect({}, view.VisibleSize()).center(), QSize(2, 2))).center();
}

// Allows 10 pixels, horizontal and vertical deviation added together, because zoom and offset are
// rounded.
MATCHER_P(IsNear, point, "")
{
    return (arg - point).manhattanLength() <= 10;
}

TEST(ImageView, ZoomsByAreaWithinItsLimits)
{
    for (const int percent : {5, 25, 50, 75, 100, 125, 150, 200})
        EXPECT_EQ(PercentOfZoom(ZoomOfPercent(percent)), percent);
    EXPECT_EQ(ViewOf({2000, 100}, {}).ScaledSize(), QSize(2000, 100));
    // Above the width of 2000 that still opens in full, the image opens at a quarter of each side:
    // 2100 by 100 becomes 525 by 25.
    EXPECT_EQ(ViewOf({2100, 100}, {}).ScaledSize(), QSize(525, 25));

    ImageView view = ViewOf({1000, 500}, {400, 300});
    view.SetZoom(ZoomOfPercent(400));
    // Percentages count area, so 400 percent only doubles each side.
    EXPECT_EQ(view.ScaledSize(), QSize(2000, 1000));
    view.SetZoom(25);
    EXPECT_TRUE(view.Reduce());
    view.SetZoom(24);
    EXPECT_FALSE(view.Reduce());
    EXPECT_EQ(view.GetZoom(), 24);
    view.SetZoom(1287);
    EXPECT_FALSE(view.Enlarge());

    view = ViewOf({20000, 1000}, {400, 300});
    view.SetZoom(ZoomOfPercent(kMaxZoomPercent));
    // The width limit takes over before the largest zoom is reached: 20000 pixels stop at 32760.
    EXPECT_EQ(view.ScaledSize().width(), 32760);
    EXPECT_EQ(view.GetZoom(), 600);
}

TEST(ImageView, KeepsTheCentreThroughZoomAndRotation)
{
    ImageView view = ViewOf(kPage, {300, 200});
    view.SetScrollOffset({100, 150});
    const QPoint centre = PixelAtCentre(view);
    view.SetZoom(350);
    EXPECT_THAT(PixelAtCentre(view), IsNear(centre));
    view.SetRotation(Rotation::Quarter);
    // A quarter turn takes a pixel (x, y) to (height - y, x). Each expectation starts from the
    // first centre, so the errors of all steps together must stay within the tolerance.
    EXPECT_THAT(PixelAtCentre(view), IsNear(QPoint(kPage.height() - centre.y(), centre.x())));
    view.SetRotation(Rotation::Half);
    EXPECT_THAT(PixelAtCentre(view), IsNear(QPoint(kPage.width(), kPage.height()) - centre));
    view.SetRotation(Rotation::None);
    EXPECT_THAT(PixelAtCentre(view), IsNear(centre));
}

TEST(ImageView, NeedsScrollBarsOnlyForWhatDoesNotFit)
{
    // A bar takes 16 from the other direction and may so call for the second bar. At 399 by 316
    // the horizontal bar leaves a height of 300, which just fits. At 399 by 315 it leaves 299; the
    // vertical bar then cuts the width to 383, so the ranges are 17 and 1.
    const std::pair<QSize, QSize> cases[] = {
        {{400, 300}, {0, 0}},
        {{399, 316}, {1, 0}},
        {{399, 315}, {1 + kBar, 1}},
        {{415, 299}, {1, 1 + kBar}},
    };
    for (const auto& [client, range] : cases) {
        ImageView view = ViewOf({400, 300}, client);
        // An offset far outside is pulled back to the end of the range.
        view.SetScrollOffset({1000, 1000});
        EXPECT_EQ(view.ScrollRange(), range);
        EXPECT_EQ(view.GetScrollOffset(), QPoint(range.width(), range.height()));
    }
    EXPECT_EQ(ViewOf({2000, 400}, {416, 316}).LineStep(), QSize(100, 30));

    ImageView view = ViewOf(kPage, {333, 777});
    view.SetRotation(Rotation::ThreeQuarters);
    view.FitToClient();
    EXPECT_EQ(view.ScrollRange(), QSize(0, 0));
    // The turned page is 3300 wide and must fit into 333; the lower bound keeps the fit from being
    // needlessly small.
    EXPECT_GE(view.ScaledSize().width(), 325);
}

TEST(ImageView, SelectsAndEnlargesAPart)
{
    ImageView view = ViewOf({300, 1000}, {400, 300});
    // No selection comes from a drag of only 10 by 10, nor from one that starts to the right of
    // the image, which is 300 wide. The third drag may go backwards and leave the image; it is put
    // in order and clipped.
    EXPECT_FALSE(view.SelectionOf({5, 5}, {15, 15}));
    EXPECT_FALSE(view.SelectionOf({350, 5}, {100, 100}));
    EXPECT_EQ(view.SelectionOf({200, 50}, {900, -20}), QRect(200, 0, 100, 50));

    view.SetScrollOffset({0, 500});
    EXPECT_EQ(view.PixelsOf(QRect(140, 100, 20, 20)), QRect(140, 600, 20, 20));
    view.EnlargeSelection({140, 100, 20, 20});
    EXPECT_EQ(view.GetZoom(), 500);
    // The selection's centre (150, 110) plus the scroll offset of 500 is the pixel that must end
    // up in the middle.
    EXPECT_THAT(PixelAtCentre(view), IsNear(QPoint(150, 610)));
}

TEST(ImageLayout, KeepsWindowsAndPagesInTheirRoom)
{
    const QMargins frame(4, 24, 4, 4);
    const QSize area(800, 600);
    // The frame adds 8 to the width and 28 to the height; right alignment then gives 800 - 208 =
    // 592.
    EXPECT_EQ(ImageWindowRect(ViewOf({200, 100}, {}), {kRightAligned, 48}, frame, area),
              QRect(592, 48, 208, 128));
    // Only 552 remain below the top of 48, so the height is cut and the width grows by a vertical
    // bar.
    EXPECT_EQ(ImageWindowRect(ViewOf({200, 900}, {}), {10, 48}, frame, area), QRect(10, 48, 208 + kBar, 552));
    // A top beyond the area is moved up until the 28 of the frame still fit.
    EXPECT_EQ(ImageWindowRect(ViewOf({1900, 900}, {}), {10, 5000}, frame, area), QRect(0, 572, 800, 28));
    EXPECT_EQ(NextWindowTop(376, 24, area), 400);
    EXPECT_EQ(NextWindowTop(400, 24, area), 0);
    EXPECT_EQ(FullScreenRect({1600, 400}, area), QRect(0, 0, 800, 200));
    // The picture is centred across the area but, as the case before shows, stays at the top.
    EXPECT_EQ(FullScreenRect({100, 200}, area), QRect(250, 0, 300, 600));
}

TEST(PageTiling, CoversTheImageWithSheetsThatJoin)
{
    const QSize printable(2400, 3000);
    // The counts agree with a scale of 0.95 at 100 percent and a usable width of 2304: 2426 pixels
    // give 2304 and fit, 2427 give 2305 and need a second sheet.
    const struct {
        QSize image;
        double scale;
        QSize sheets;
    } cases[] = {
        {kPage, kFitToPage, {1, 1}},
        {{30001, 7}, kFitToPage, {1, 1}},
        {{2426, 2900}, PrintScaleOf(100), {1, 1}},
        {{2427, 2900}, PrintScaleOf(100), {2, 1}},
        {kPage, PrintScaleOf(200), {2, 2}},
    };
    for (const auto& [image, scale, sheets] : cases)
        EXPECT_EQ(PageTiling(image, printable, scale).Sheets(), sheets);

    const PageTiling tiling(kPage, printable, PrintScaleOf(200));
    EXPECT_EQ(tiling.Usable(), QRect(48, 150, 2304, 2790));
    // Each further sheet shifts the image by exactly one usable width or height, so the parts join
    // without gap or overlap. At 200 percent of the area the sides grow by the root of two.
    EXPECT_EQ(tiling.ImageRect({1, 1}), QRect(48 - 2304, 150 - 2790, 3425, 4433));
    // The little map of sheets lies above the usable area, where it cannot cover the image.
    EXPECT_EQ(tiling.MapCell({1, 0}), QRect(48 + 23, 150 - 66, 23, 28));
    EXPECT_LT(tiling.MapCell({1, 1}).bottom(), tiling.Usable().top());
}

TEST(DocumentIdentity, TellsWhenAScreenLeavesTheDocument)
{
    const auto header = [](const char* state, const char* database, const char* document,
                           const char* format = "") {
        return OlsInfo{.DatabaseNumber = database,
                       .OriginalDocNumber = document,
                       .CsmStateInfo = state,
                       .OlsBrowseFormat = format};
    };
    const DocumentIdentity identity(header("A", "1", "2"));
    // Another document, database or format means leaving, even for an interrupting screen. A
    // different state is excused only when the screen interrupts, and then its numbers do not
    // count. A header without any fields always leaves.
    const struct {
        OlsInfo header;
        bool interrupting;
        bool leaves;
    } cases[] = {
        {header("A", "1", "2"), false, false},
        {header("A", "1", "3"), true, true},
        {header("A", "9", "2"), false, true},
        {header("A", "1", "2", "80"), true, true},
        {header("B", "1", "2"), false, true},
        {header("B", "9", "9"), true, false},
        {OlsInfo{}, true, true},
    };
    for (const auto& [screen, interrupting, leaves] : cases)
        EXPECT_EQ(!identity.ReasonToLeave(screen, interrupting).isEmpty(), leaves)
            << qPrintable(DumpOlsInfo(screen));
}

} // namespace
} // namespace korva::test
