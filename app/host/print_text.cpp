#include "app/host/print_text.h"

#include <algorithm>

namespace korva {
namespace {

constexpr QByteArrayView kPieceMarker = "\033H\033A0\033U";
constexpr QByteArrayView kDocumentMarker = "\033H\033A9\033U";
constexpr qsizetype kMarkerLength = PrintTextCollector::kMarkerLength;
static_assert(kPieceMarker.size() == kMarkerLength && kDocumentMarker.size() == kMarkerLength);
constexpr qsizetype kMostAtOnce = 4096;

} // namespace

std::optional<PrintTextCollector::Ending> PrintTextCollector::Collect(QByteArrayView& data)
{
    while (!data.isEmpty()) {
        const QByteArrayView next = data.first(std::min({data.size(), kMostAtOnce, text_.Room()}));
        const bool fits = text_.Append(next);
        Q_ASSERT(fits);
        const qsizetype from = std::max<qsizetype>(0, text_.Length() - next.size() - kMarkerLength);
        const qsizetype piece = text_.Find(kPieceMarker, from).value_or(text_.Length());
        const qsizetype document = text_.Find(kDocumentMarker, from).value_or(text_.Length());
        const qsizetype fromMarker = text_.Length() - std::min(piece, document);
        if (fromMarker == 0 && text_.Room() == 0) {
            // No marker ends within the limit and a marker's length: the text is longer than the limit.
            data = {};
            *this = {};
            return Ending{Marker::TooLong, {}};
        }
        if (fromMarker == 0) {
            data = data.sliced(next.size());
            continue;
        }

        data = data.sliced(next.size() - (fromMarker - kMarkerLength));
        text_.DropLastChars(fromMarker);
        text_.StripHighBits();
        // A copy of just the text: the buffer has room for a whole block, and the piece may wait long.
        const QByteArray& text = text_.GetBuffer();
        Ending ending{piece < document ? Marker::Piece : Marker::Document,
                      QByteArray(text.data(), text.size())};
        *this = {};
        return ending;
    }
    return std::nullopt;
}

} // namespace korva
