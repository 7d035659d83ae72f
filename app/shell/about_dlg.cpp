/*
 * Builds the About box from an icon, a text and an OK button.
 */
#include "app/shell/about_dlg.h"

#include "platform/desktop/icons.h"

#include <QGridLayout>
#include <QLabel>

namespace korva {

CAboutDlg::CAboutDlg(QWidget* owner) : Dialog("about", "About KORVA-VELMO", owner)
{
    auto* icon = new QLabel;
    // The device pixel ratio keeps the icon sharp on scaled displays: at a ratio of 2, the 72
    // units are drawn from 144 pixels.
    icon->setPixmap(LoadIcon("korva").pixmap(QSize(72, 72), devicePixelRatio()));
    // The Qt version comes from the library in use at run time.
    auto* text = new QLabel(
        QString("<h3>%1</h3><p>Legal, news and patent research from your desk.</p>"
                "<p>Use of the KORVA-VELMO services is governed by<br>your subscription agreement.</p>"
                "<p>Built with Qt %2, libtiff, GraphicsMagick and libsodium.</p>")
            .arg(kProductTitle, qVersion()));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 20, 20, 12);
    layout->setSpacing(18);
    // The dialog takes the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1);
    layout->addWidget(MakeButtons(HelpContext::None, QDialogButtonBox::Ok), 1, 0, 1, 2);
}

} // namespace korva
