// The small window whose buttons type search connectors, at the top right of the room for child windows.
#pragma once

#include <QWidget>

class QMdiArea;

namespace korva {

class CChildFrame;

// Never takes the keyboard, so that the user types on in the session window.
class CConnectorsWnd : public QWidget {
public:
    CConnectorsWnd(QMdiArea& area, const QString& title);

    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CChildFrame* ActiveSession() const;
    void InsertConnector(const QString& text);
    void OnViewSegments();
    void Place();

    QMdiArea& area_;
};

} // namespace korva
