/*
 * Lets the user say which dual column format a printer driver supports, and saves the answer under
 * the driver's name. LoadDualColumnList joins the administrator's list of formats with the number
 * stored for the driver, and the dialog fills its box from that. What is stored is an entry's
 * number, not its place in the list, so renumbering the list changes what saved choices mean.
 */
#include "app/support/dual_column_dlg.h"

#include "app/support/messages.h"
#include "app/support/settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace korva {
namespace {

constexpr char kListSection[] = "DualColumn Listbox";
constexpr char kChoiceSection[] = "Enhanced Print Drivers";
constexpr int kMaxCodeLength = 10;
constexpr int kNoChoice = -1;

constexpr char kFixedExplanation[] =
    "The research software has identified the print driver you have selected as "
    "a default KORVA-VELMO Dual Column capable print driver. The research software "
    "will send the selected data format to the printer.";
constexpr char kOpenExplanation[] =
    "The research software has determined that the print driver you have selected "
    "is not a default KORVA-VELMO Dual Column capable printer. Please identify its "
    "print capabilities.";

// Reads Text1, Code1, A4Code1 and so on until a number has no text, so a gap in the numbering ends
// the list. An entry that lacks a code is left out but keeps its number: if only entry 2 of three
// lacks one, 1 and 3 follow the generic entry 0.
QList<DualColumnEntry> ReadEntries()
{
    const Profile admin = AdminIni();
    QList<DualColumnEntry> entries{
        {"Generic - No Dual Column Print Support", kGenericFormat, kGenericFormat, 0}};
    for (int number = 1;; ++number) {
        const auto read = [&](const char* key) {
            return admin.String(kListSection, Format("%s%d", key, number));
        };
        const DualColumnEntry entry{read("Text"), read("Code").left(kMaxCodeLength),
                                    read("A4Code").left(kMaxCodeLength), number};
        if (entry.text.isEmpty())
            return entries;
        if (!entry.code.isEmpty() && !entry.a4Code.isEmpty())
            entries << entry;
    }
}

} // namespace

DualColumnList LoadDualColumnList(const QString& driver, QWidget* owner)
{
    DualColumnList list{ReadEntries()};
    const int fixed = AdminIni().Int(kChoiceSection, driver, kNoChoice);
    // The administrator's number wins over the user's; a negative one counts as none. 0 is a real
    // choice, the generic entry.
    const int number = fixed >= 0 ? fixed : UserIni().Int(kChoiceSection, driver, kNoChoice);
    const auto found = std::ranges::find(list.entries, number, &DualColumnEntry::number);
    if (found != list.entries.end()) {
        // Place and number can differ: with entries 0, 1 and 3, number 3 gives place 2.
        list.chosen = static_cast<int>(found - list.entries.begin());
        list.fixedByAdministrator = fixed >= 0;
    } else if (number >= 0) {
        // Reached only by a stored number that the list lacks; having no choice at all passes in
        // silence.
        ShowMessage(Text::UnknownPrintFormat, owner);
    }
    return list;
}

CDualColumnDlg::CDualColumnDlg(const QString& driver, const QString& device, QWidget* owner)
    : Dialog("dualColumn", "Dual Column Print Support", owner),
      driver_(driver),
      formats_(Named<QComboBox>("formats"))
{
    const DualColumnList list = LoadDualColumnList(driver, owner);
    for (const DualColumnEntry& entry : list.entries)
        formats_->addItem(entry.text, entry.number);
    formats_->setCurrentIndex(list.chosen);
    formats_->setDisabled(list.fixedByAdministrator);

    auto* printer = Named<QLineEdit>("printer", device);
    printer->setReadOnly(true);
    printer->setFocusPolicy(Qt::NoFocus);

    auto* explanation =
        Named<QLabel>("explanation", list.fixedByAdministrator ? kFixedExplanation : kOpenExplanation);
    explanation->setWordWrap(true);
    auto* information = new QGroupBox("Printer Information");
    (new QVBoxLayout(information))->addWidget(explanation);

    QDialogButtonBox* buttons = MakeButtons(HelpContext::DualColumn);
    // With the choice fixed, Ok is off too, since a user's number would be overridden at the next
    // load.
    buttons->button(QDialogButtonBox::Ok)->setDisabled(list.fixedByAdministrator);

    auto* form = new QFormLayout(this);
    form->addRow("Selected Printer:", printer);
    form->addRow("PCL/DCP Support:", formats_);
    form->addRow(information);
    form->addRow(buttons);
}

void CDualColumnDlg::accept()
{
    // A failed write is reported, but the dialog still closes as accepted.
    if (!UserIni().WriteInt(kChoiceSection, driver_, formats_->currentData().toInt()))
        ShowMessageWithText(Text::SettingsNotSaved, UserIni().Path(), this);
    Dialog::accept();
}

} // namespace korva
