#include "app/support/select_printer_dlg.h"

#include "app/support/dual_column_dlg.h"
#include "app/support/messages.h"
#include "app/support/settings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace korva {
namespace {

constexpr int kIndent = 22;
constexpr int kListWidth = 380;

constexpr char kUseDefaultKey[] = "UseDefaultPrinter";
constexpr char kSelectedKey[] = "SelectedPrinter";
constexpr char kUseA4Key[] = "UseA4Format";

} // namespace

CSelectPrinterDlg::CSelectPrinterDlg(QWidget* owner)
    : Dialog("selectPrinter", "Select Printer", owner),
      selected_(printers_.Find(UserIni().String(kPrinterSection, kSelectedKey))
                    .value_or(printers_.Default().value_or(0))),
      useDefault_(printers_.Default() && UserIni().Flag(kPrinterSection, kUseDefaultKey, true)),
      useA4_(UserIni().Flag(kPrinterSection, kUseA4Key))
{
}

int CSelectPrinterDlg::DoModal()
{
    if (!HasPrinters()) {
        ShowMessage(Text::NoPrinters, this);
        return Rejected;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeChoices());
    layout->addLayout(MakePrinterButtons());
    layout->addWidget(MakeButtons(HelpContext::SelectPrinter));
    return exec();
}

std::unique_ptr<PrintJob> CSelectPrinterDlg::CreatePrinterDC()
{
    if (HasPrinters())
        return PrintJob::Create(PrinterInUse());
    ShowMessage(Text::NoPrinters, this);
    return nullptr;
}

QString CSelectPrinterDlg::GetPrintFormatCode()
{
    if (!HasPrinters())
        return kGenericFormat;
    const DualColumnList list = LoadDualColumnList(PrinterInUse().driver, this);
    const DualColumnEntry& entry = list.entries[list.chosen];
    return useA4_ ? entry.a4Code : entry.code;
}

void CSelectPrinterDlg::accept()
{
    if (!UserIni().Write(kPrinterSection, {{kUseDefaultKey, QString::number(useDefault_)},
                                           {kSelectedKey, printers_.Entries()[selected_].Key()},
                                           {kUseA4Key, QString::number(useA4_)}}))
        ShowMessageWithText(Text::SettingsNotSaved, UserIni().Path(), this);
    Dialog::accept();
}

QWidget* CSelectPrinterDlg::MakeChoices()
{
    const auto systemDefault = printers_.Default();
    auto* useDefault = Named<QRadioButton>("defaultPrinter", "&Default Printer");
    auto* useSpecific = Named<QRadioButton>("specificPrinter", "Specific &Printer");
    auto* defaultName =
        Named<QLabel>("defaultName", systemDefault ? printers_.Entries()[*systemDefault].Display()
                                                   : "There is no Default Printer");
    defaultName->setTextFormat(Qt::PlainText);
    defaultName->setIndent(kIndent);
    auto* list = Named<QListWidget>("printers");
    list->setMinimumWidth(kListWidth);
    list->setSizeAdjustPolicy(QListWidget::AdjustToContents);
    for (const PrinterEntry& entry : printers_.Entries())
        list->addItem(entry.Display());

    auto* group = new QGroupBox(this);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* control : std::initializer_list<QWidget*>{useDefault, defaultName, useSpecific, list})
        layout->addWidget(control);

    const auto choose = [=, this](bool theDefault) {
        useDefault_ = theDefault;
        (theDefault ? useDefault : useSpecific)->setChecked(true);
        const QSignalBlocker notTheUser(list);
        list->setCurrentRow(IndexInUse());
    };
    connect(useDefault, &QRadioButton::clicked, this, [=] { choose(true); });
    connect(useSpecific, &QRadioButton::clicked, this, [=] { choose(false); });
    const auto select = [=, this] {
        selected_ = list->currentRow();
        choose(false);
    };
    connect(list, &QListWidget::currentRowChanged, this, select);
    connect(list, &QListWidget::itemClicked, this, select);

    useDefault->setEnabled(systemDefault.has_value());
    choose(useDefault_);
    (useDefault_ ? useDefault : useSpecific)->setFocus();
    return group;
}

QLayout* CSelectPrinterDlg::MakePrinterButtons()
{
    auto* useA4 = Named<QCheckBox>("useA4", "&Use A4 Format");
    useA4->setChecked(useA4_);
    connect(useA4, &QCheckBox::toggled, this, [this](bool checked) { useA4_ = checked; });

    auto* setup = Named<QPushButton>("setup", "&Setup...");
    connect(setup, &QPushButton::clicked, this, [this] {
        if (!SetUpPrinter(PrinterInUse(), this))
            ShowMessageWithText(Text::SettingsNotSaved, WinIni().Path(), this);
    });

    auto* dualColumn = Named<QPushButton>("dualColumn", "Dual &Column...");
    connect(dualColumn, &QPushButton::clicked, this,
            [this] { CDualColumnDlg(PrinterInUse().driver, PrinterInUse().device, this).exec(); });

    auto* row = new QHBoxLayout;
    row->addWidget(useA4, 1);
    row->addWidget(setup);
    row->addWidget(dualColumn);
    return row;
}

} // namespace korva
