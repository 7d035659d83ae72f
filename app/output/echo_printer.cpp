#include "app/output/echo_printer.h"

#include "app/support/select_printer_dlg.h"
#include "app/support/settings.h"

#include <QLocale>

#include <optional>
#include <utility>

namespace korva {
namespace {

constexpr int kMaxMarginLength = 79;
constexpr int kFooterLines = 2;

QString Centred(const QString& text, int columns)
{
    return text.size() < columns ? QString((columns - text.size()) / 2, ' ') + text : text.left(columns - 1);
}

std::optional<QString> CodeText(QChar letter, const QDateTime& now, int pageNumber)
{
    switch (letter.toLower().unicode()) {
    case 't':
        return QLocale::c().toString(now, "hh:mm:ss AP");
    case 'd':
        return QLocale::c().toString(now, "MM/dd/yy");
    case 'p':
        return QString::number(pageNumber);
    default:
        return std::nullopt;
    }
}

} // namespace

// One scan from the left: after an '&', a code letter is replaced with the '&', and any other character is
// ordinary text, so that "&&p" stays as it is.
QString ExpandPageCodes(const QString& text, const QDateTime& now, int pageNumber)
{
    QString expanded;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != '&' || at + 1 == text.size()) {
            expanded += text[at];
            continue;
        }
        const auto value = CodeText(text[++at], now, pageNumber);
        expanded += value ? *value : text.mid(at - 1, 2);
    }
    return expanded;
}

bool CEchoPrinter::Open(QWidget* owner)
{
    if (!printer_.Open(owner))
        return false;
    header_ = UserIni().String(kPrinterSection, kHeaderKey, {}, kMaxMarginLength);
    footer_ = UserIni().String(kPrinterSection, kFooterKey, {}, kMaxMarginLength);
    linesPerPage_ = printer_.GetPageMetrics().linesPerPage - (footer_.isEmpty() ? 0 : kFooterLines);
    PrintEchoHeaderFooter(Margin::Header);
    return true;
}

bool CEchoPrinter::Close()
{
    PrintEchoHeaderFooter(Margin::Footer);
    return printer_.Close();
}

void CEchoPrinter::PrintScreen(const QString& text, int rows, int columns)
{
    const int needed = ((columns - 1) / printer_.GetPageMetrics().columns + 1) * rows + 1;
    const int line = printer_.LineNumber();
    if (!std::exchange(firstScreen_, false) && line > 1 && needed > linesPerPage_ - line) {
        PrintEchoHeaderFooter(Margin::Footer);
        printer_.EndPage();
        ++pageNumber_;
        PrintEchoHeaderFooter(Margin::Header);
    }
    // Close() tries again what could not be stored here.
    printer_.PrintText(text);
}

void CEchoPrinter::PrintEchoHeaderFooter(Margin margin)
{
    const QString& text = margin == Margin::Header ? header_ : footer_;
    if (text.isEmpty())
        return;
    if (margin == Margin::Footer)
        printer_.SetLineNumber(linesPerPage_ + 1);
    const QString expanded = ExpandPageCodes(text, QDateTime::currentDateTime(), pageNumber_);
    printer_.PrintText(Centred(expanded, printer_.GetPageMetrics().columns) +
                       (margin == Margin::Header ? "\n\n" : "\n"));
}

} // namespace korva
