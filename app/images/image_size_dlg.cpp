/*
 * Lets the user type a zoom percentage and takes it over only once it lies in the permitted range.
 */
#include "app/images/image_size_dlg.h"

#include "app/images/image_view.h"
#include "app/support/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace korva {
namespace {

// Enough for kMaxZoomPercent, 20000.
constexpr int kMaxDigits = 5;

} // namespace

// PercentOfZoom() gives 0 for a very small zoom such as 14, as 196 / 100 is 1 and (1 + 3) / 5 is
// 0. The field then starts at 100.
CImageSizeDlg::CImageSizeDlg(int percent, QWidget* owner)
    : Dialog("imageSize", "Change Image Size", owner),
      percent_(percent != 0 ? percent : 100),
      edit_(Named<QLineEdit>("percent", QString::number(percent_)))
{
    edit_->setMaxLength(kMaxDigits);
    edit_->selectAll();
    auto* label = new QLabel("&Change Size To:");
    label->setBuddy(edit_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(edit_, 0, 1);
    grid->addWidget(new QLabel("% of original"), 0, 2);
    grid->addWidget(MakeButtons(HelpContext::ImageSize), 1, 0, 1, 3);
    edit_->setFocus();
}

// A refused entry leaves the dialog open and percent_ unchanged.
void CImageSizeDlg::accept()
{
    if (const auto percent = CheckNumberInRange(this, edit_->text(), kMinZoomPercent, kMaxZoomPercent)) {
        percent_ = *percent;
        return Dialog::accept();
    }
    edit_->setFocus();
    edit_->selectAll();
}

} // namespace korva
