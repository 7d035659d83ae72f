// Shows a manager's images one at a time on the whole screen.
#pragma once

#include "app/images/decoded_image.h"

#include <QWidget>

#include <list>

namespace korva {

class CImageManager;

class CFullScreenWnd : public QWidget {
public:
    // Starts at the active image. The view goes with its parent, which must not outlive the manager.
    static void Open(CImageManager& manager, QWidget& parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Direction { Previous, Next };

    struct CachedPage {
        int number;
        DecodedImage pixels;
    };

    CFullScreenWnd(CImageManager& manager, QWidget& parent);

    void TurnPage(Direction direction);
    void ShowActivePage();
    // Null when the page cannot be decoded.
    const DecodedImage* Pixels();

    CImageManager& manager_;
    int startImage_;
    int page_ = 0;
    std::list<CachedPage> recentPages_; // those that no window holds, the most recently shown first
};

} // namespace korva
