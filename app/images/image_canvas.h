// The inside of an image window: paints the image, scrolls it and lets the user select a part of it.
#pragma once

#include <QAbstractScrollArea>

#include <optional>

namespace korva {

class ImageRecord;
class ImageView;
class Workspace;

class ImageCanvas : public QAbstractScrollArea {
    Q_OBJECT

public:
    ImageCanvas(ImageRecord& record, Workspace& workspace);

    // Shows what has been done to the image or its view.
    void Refresh();

    const std::optional<QRect>& Selection() const { return selection_; }
    void ClearSelection();

signals:
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageView& View();
    void Select(const std::optional<QRect>& selection);
    bool ScrollWithKey(int key);

    ImageRecord& record_;
    Workspace& workspace_;
    std::optional<QPoint> dragStart_;
    std::optional<QRect> selection_;
    bool settingBars_ = false;
    bool paintFailed_ = false;
};

} // namespace korva
