// The child window that shows one image. It passes research commands on to its document's session window.
#pragma once

#include "app/commands/command.h"
#include "app/images/image_record.h"

#include <QMdiSubWindow>

namespace korva {

class ImageCanvas;
class Workspace;

// Its record deletes it, which may happen whenever a dialog has run.
class CImageWnd : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT

public:
    explicit CImageWnd(ImageRecord& record);
    ~CImageWnd() override;

    void ShowAndRegister(Qt::WindowState state);
    // Restores it from an icon too.
    void Activate();
    // The image, or its title, has been replaced.
    void Refresh();

    bool OnCommand(Command command) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView& View() { return record_.Image().View(); }
    bool IsNormal() const { return !isMinimized() && !isMaximized(); }

    bool OnZoomCommand(Command command);
    bool OnRotateCommand(Command command);
    bool ForwardToSession(Command command);
    void AskForZoom();
    void Copy();
    void ShowView();

    void OnActivationChanged(const QMdiSubWindow* active);
    void OnLeavingIcon();
    void UpdateCommandStates();
    void FitToImageAt(QPoint position);
    void CutToImage();

    ImageRecord& record_;
    Workspace& frame_;
    ImageCanvas* canvas_;
    QMetaObject::Connection activation_;
    Qt::WindowStates shownState_;
    // Where the image has to be scrolled to stay in place while the left or top edge is dragged.
    std::optional<QPoint> anchoredOffset_;
    bool placing_ = true; // the geometry is changing, but not by the user's hand
};

} // namespace korva
