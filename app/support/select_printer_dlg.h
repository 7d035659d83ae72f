// The Select Printer dialog, which without being shown also tells every print path which printer to use.
#pragma once

#include "platform/desktop/dialog.h"
#include "platform/desktop/printers/print_job.h"

namespace korva {

inline constexpr char kPrinterSection[] = "Printer"; // of the user preferences

// Reads the printers and the user's choice when it is made.
class CSelectPrinterDlg : public Dialog {
public:
    explicit CSelectPrinterDlg(QWidget* owner = nullptr);

    bool HasPrinters() const { return !printers_.Entries().isEmpty(); }

    // Without printers, these two say so and fail.
    int DoModal();
    // A job that is yet to be started. Null, without a message, also when the printer cannot be reached.
    std::unique_ptr<PrintJob> CreatePrinterDC();

    // The layout in which the host should send documents for the printer.
    QString GetPrintFormatCode();

    void accept() override;

private:
    int IndexInUse() const { return useDefault_ ? *printers_.Default() : selected_; }
    const PrinterEntry& PrinterInUse() const { return printers_.Entries()[IndexInUse()]; }

    QWidget* MakeChoices();
    QLayout* MakePrinterButtons();

    PrinterList printers_;
    int selected_;
    bool useDefault_;
    bool useA4_;
};

} // namespace korva
