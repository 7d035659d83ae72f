#include "tools/practice_host/print_text.h"

#include "tools/practice_host/protocol.h"

namespace korva::host {
namespace {

constexpr int kLinesPerPage = 36;
constexpr int kPageNumberColumn = 70;
constexpr int kPieceSize = 1000;
constexpr char kEndLine[] = "****---------------------------END OF DOCUMENT---------------------------****";

// The first page is headed by the level line, and each further one by the citation.
QByteArray PrintDocument(const Document& document, const QString& level, bool citationOnly, int& pageNumber)
{
    QStringList body{Centered(document.citation), ""};
    body << (citationOnly ? QStringList{"TITLE: " + document.title} : document.lines);

    QStringList lines;
    for (qsizetype first = 0; first < body.size(); first += kLinesPerPage) {
        const QString pageLine = QString(kPageNumberColumn, ' ') + "PAGE " + QString::number(++pageNumber);
        lines << (pageNumber > 1 ? '\f' + pageLine : pageLine)
              << Centered(first == 0 ? level : document.citation) << "" << body.mid(first, kLinesPerPage);
    }
    lines << "" << kEndLine << "";
    return lines.join("\r\n").toLatin1();
}

} // namespace

QByteArrayList PrintPieces(const QList<Order>& orders)
{
    QByteArrayList pieces;
    int pageNumber = 0;
    for (const Order& order : orders) {
        int position = 0;
        for (const Document* document : order.documents) {
            const QString level =
                QString("LEVEL 1 - %1 OF %2 DOCUMENTS").arg(++position).arg(order.documents.size());
            const QByteArray text = PrintDocument(*document, level, order.citationsOnly, pageNumber);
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
