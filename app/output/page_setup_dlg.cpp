/*
 * Shows the header and footer texts from the printer section of the user's INI and writes both
 * back in one call when the dialog is accepted. The texts are stored as typed: the & codes are
 * explained to the user but neither checked nor expanded here.
 */
#include "app/output/page_setup_dlg.h"

#include "app/output/echo_printer.h"
#include "app/support/messages.h"
#include "app/support/select_printer_dlg.h"
#include "app/support/settings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace korva {
namespace {

constexpr int kMaxTypedLength = 30;
constexpr int kIndent = 24;

QLineEdit* MakeEdit(const QString& name, const char* key)
{
    // A longer text, which only an editor can have put there, is not cut.
    const QString text = UserIni().String(kPrinterSection, key);
    auto* edit = Named<QLineEdit>(name, text);
    // setMaxLength cuts a text that is already there, so the limit grows with it: 42 stored
    // characters give a limit of 42, while 12 give 30.
    edit->setMaxLength(std::max(kMaxTypedLength, static_cast<int>(text.size())));
    return edit;
}

} // namespace

CPageSetupDlg::CPageSetupDlg(QWidget* owner)
    : Dialog("pageSetup", "Page Setup", owner),
      header_(MakeEdit("header", kHeaderKey)),
      footer_(MakeEdit("footer", kFooterKey))
{
    // A QLabel without a buddy shows & as it stands, so these codes need no doubling.
    auto* codes = new QLabel("&d - today's date\n&t - current time\n&p - page number");
    codes->setIndent(kIndent);

    auto* form = new QFormLayout(this);
    form->addRow("Hea&der:", header_);
    form->addRow("&Footer:", footer_);
    form->addRow(
        new QLabel("You may fill the two fields above with text or the special page\n"
                   "formatting codes listed below:"));
    form->addRow(codes);
    form->addRow(new QLabel("For example:  Printed on &d at &t"));
    form->addRow(MakeButtons(HelpContext::PageSetup));

    header_->selectAll();
    header_->setFocus();
}

void CPageSetupDlg::accept()
{
    // A failed write is reported, and the dialog then closes as accepted all the same.
    if (!UserIni().Write(kPrinterSection, {{kHeaderKey, header_->text()}, {kFooterKey, footer_->text()}}))
        ShowMessageWithText(Text::SettingsNotSaved, UserIni().Path(), this);
    Dialog::accept();
}

} // namespace korva
