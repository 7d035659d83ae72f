/*
 * Runs a full-screen page viewer on top of the manager's own selection: turning a page moves the
 * active image, and closing puts the first one back. Painting and page turning both get pixels
 * from one function, which prefers those an image already holds and otherwise decodes into a small
 * cache owned by the view. A page that cannot be decoded closes the view with a message.
 */
#include "app/images/full_screen_wnd.h"

#include "app/images/image_layout.h"
#include "app/images/image_libraries.h"
#include "app/images/image_manager.h"
#include "app/support/memory.h"
#include "app/support/messages.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace korva {
namespace {

constexpr std::size_t kCachedPages = 5;
constexpr int kEffect = 1;
constexpr int kWipeDelay = 1;

} // namespace

// The view deletes itself on closing, so no pointer to it is kept.
void CFullScreenWnd::Open(CImageManager& manager, QWidget& parent)
{
    ImgLowSetWipedelay(kWipeDelay);
    auto* view = new CFullScreenWnd(manager, parent);
    view->showFullScreen();
    view->activateWindow();
    view->ShowActivePage();
}

CFullScreenWnd::CFullScreenWnd(CImageManager& manager, QWidget& parent)
    : QWidget(&parent, Qt::Window), manager_(manager), startImage_(manager.GetActiveImg())
{
    setObjectName("fullScreen");
    setWindowTitle("Full Screen");
    setAttribute(Qt::WA_DeleteOnClose);
    // Nothing behind it may be worked meanwhile, for the manager's active image is the page shown here.
    setWindowModality(Qt::WindowModal);
    // Places the view on the parent's screen before it goes full screen.
    setGeometry(parent.screen()->geometry());
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void CFullScreenWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills the margins around the page, and the whole view when there are no pixels.
    painter.fillRect(rect(), Qt::black);
    const DecodedImage* pixels = Pixels();
    if (!pixels)
        return;
    const QRect target = FullScreenRect(pixels->Size(), size());
    // Scaled in device pixels to stay sharp: at a ratio of 1.5, a target of 800 by 600 gets 1200
    // by 900 pixels, and setting the ratio draws them at 800 by 600.
    QImage scaled = ImgDibToDdb(pixels->Handle(), target.size() * devicePixelRatio());
    scaled.setDevicePixelRatio(devicePixelRatio());
    ImgDisplayDdbEffect(scaled, painter, target.topLeft(), kEffect);
}

void CFullScreenWnd::keyPressEvent(QKeyEvent* event)
{
    // With Alt held the key counts as Alt, so Alt+Left closes the view instead of turning the
    // page.
    switch (event->modifiers() & Qt::AltModifier ? Qt::Key_Alt : event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Down:
        return TurnPage(Direction::Previous);
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Up:
        return TurnPage(Direction::Next);
    default:
        close();
    }
}

void CFullScreenWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        TurnPage(Direction::Previous);
    else if (event->button() == Qt::RightButton)
        TurnPage(Direction::Next);
}

void CFullScreenWnd::closeEvent(QCloseEvent*)
{
    recentPages_.clear();
    manager_.SetActiveImg(startImage_);
}

void CFullScreenWnd::TurnPage(Direction direction)
{
    if (manager_.HeldImages().size() == 1)
        return ShowMessage(Text::OnlyImage, this);
    // The manager steps from its active image, so the page shown is made active first. A step past
    // either end returns false and wraps round.
    manager_.SetActiveImg(page_);
    if (direction == Direction::Next && !manager_.SelectNextImg())
        manager_.SelectFirstImg();
    else if (direction == Direction::Previous && !manager_.SelectPreviousImg())
        manager_.SelectLastImg();
    ShowActivePage();
}

void CFullScreenWnd::ShowActivePage()
{
    // Set before Pixels(), which looks up this number. Decoding here lets the later repaint find
    // the page ready.
    page_ = manager_.GetActiveImg();
    update();
    if (Pixels())
        return;
    // Memory is checked before closing, because closing empties the cache and could hide the
    // shortage.
    const Text reason = CheckFreeMemory() ? Text::FullScreenDecodeFailed : Text::FullScreenLowResources;
    close();
    ShowMessage(reason, parentWidget());
}

const DecodedImage* CFullScreenWnd::Pixels()
{
    ImageRecord* record = manager_.GetImgWnd(page_);
    if (!record)
        return nullptr;
    CImage& image = record->Image();
    // Pixels that the image holds itself are used in place and never enter the cache.
    if (image.IsDecoded())
        return &image.Pixels();

    if (const auto cached = std::ranges::find(recentPages_, page_, &CachedPage::number);
        cached != recentPages_.end()) {
        // Moves the entry to the front without copying pixels, so the back stays the least
        // recently shown.
        recentPages_.splice(recentPages_.begin(), recentPages_, cached);
    } else {
        // The oldest page goes before the memory check and the decoding, which leaves them more
        // room.
        if (recentPages_.size() == kCachedPages)
            recentPages_.pop_back();
        if (!CheckFreeMemory() || image.Decompress() != ImageError::None)
            return nullptr;
        // The cache takes over the pixels from the image. The pointer returned below must not be
        // kept, as a later call may drop the page.
        recentPages_.push_front({page_, image.Release()});
    }
    return &recentPages_.front().pixels;
}

} // namespace korva
