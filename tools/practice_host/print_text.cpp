#include "tools/practice_host/print_text.h"

#include "tools/practice_host/protocol.h"

namespace korva::host {
namespace {

constexpr int kLinesPerPage = 36;
constexpr int kPageNumberColumn = 70;
constexpr int kPieceSize = 1000;
constexpr char kEndLine[] = "****---------------------------END OF PRINTOUT---------------------------****";

// The form feed stands on a page's last line. On a line of its own, the formatter would take it for the end
// of a paragraph.
constexpr char kEndOfPage[] = "\f\r\n";

// The first page is headed by the level line, and each further one by the citation.
QByteArray PrintDocument(const Order& order, int position, int& pageNumber)
{
    const Document& document = *order.documents[position - 1];
    const QString level = QString("LEVEL 1 - %1 OF %2 DOCUMENTS").arg(position).arg(order.documents.size());
    QStringList body{Centered(document.citation), ""};
    body << (order.citationsOnly ? QStringList{"TITLE: " + document.title} : document.lines);

    QStringList pages;
    for (qsizetype first = 0; first < body.size(); first += kLinesPerPage) {
        QStringList lines{QString(kPageNumberColumn, ' ') + "PAGE " + QString::number(++pageNumber),
                          Centered(first == 0 ? level : document.citation), ""};
        pages << (lines + body.mid(first, kLinesPerPage)).join("\r\n");
    }
    if (position == order.documents.size())
        pages.last() += QString("\r\n\r\n") + kEndLine;
    return (pages.join(kEndOfPage) + kEndOfPage).toLatin1();
}

} // namespace

QByteArrayList PrintPieces(const QList<Order>& orders)
{
    QByteArrayList pieces;
    int pageNumber = 0;
    for (const Order& order : orders) {
        for (int position = 1; position <= order.documents.size(); ++position) {
            const QByteArray text = PrintDocument(order, position, pageNumber);
            for (qsizetype first = 0; first < text.size(); first += kPieceSize) {
                const bool last = first + kPieceSize >= text.size();
                pieces << kPrintText + text.mid(first, kPieceSize) + (last ? kEndOfDocument : kEndOfPiece);
            }
        }
    }
    if (!pieces.isEmpty())
        pieces.last() += kEndOfDelivery;
    return pieces;
}

} // namespace korva::host
