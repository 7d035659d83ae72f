// The job of Printer On: screen after screen, on pages with the user's header and footer.
#pragma once

#include "app/output/text_printer.h"

#include <QDateTime>

namespace korva {

// In the [Printer] section of the user preferences.
inline constexpr char kHeaderKey[] = "PrintHeader";
inline constexpr char kFooterKey[] = "PrintFooter";

// Replaces &d, &t and &p.
QString ExpandPageCodes(const QString& text, const QDateTime& now, int pageNumber);

class CEchoPrinter {
public:
    // Begins the first page. Explains a failure to the user.
    bool Open(QWidget* owner);
    // False when the job could not be handed to the printer.
    bool Close();

    // Begins a new page for a screen that would not fit, unless it is the first.
    void PrintScreen(const QString& text, int rows, int columns);

private:
    enum class Margin { Header, Footer };

    void PrintEchoHeaderFooter(Margin margin);

    CTextPrinter printer_;
    QString header_;
    QString footer_;
    int linesPerPage_ = 0; // without those of the footer
    int pageNumber_ = 1;
    bool firstScreen_ = true;
};

} // namespace korva
