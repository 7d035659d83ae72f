// Builds what a host sends, for tests that script an odd or faulty one.
#pragma once

#include <QByteArray>

namespace korva::test {

// Composes the escape sequences and counted fields of the host's stream, from the single field up
// to whole frames and image tags. Lengths are decimal text padded with zeros, and every count is
// taken from the bytes it precedes.
inline const QByteArray kFrameSeparator = "\x1B\xCC\x1B\x48\x1B\x41\x30\x1B\xC9";
inline const QByteArray kPieceMarker = "\033H\033A0\033U";
inline const QByteArray kDocumentMarker = "\033H\033A9\033U";
inline const QByteArray kFinalMarker = kDocumentMarker + "\033?E";

inline QByteArray Field(char code, const QByteArray& value)
{
    return code + QByteArray::number(value.size()).rightJustified(2, '0') + value;
}

inline QByteArray Counted(const QByteArray& fields)
{
    return QByteArray::number(fields.size()).rightJustified(4, '0') + fields;
}

inline QByteArray ScreenHeader(const QByteArray& fields)
{
    // The closing '<' is part of the count.
    return "\033S" + Counted(fields + '<');
}

// Five bytes of data give "0008D011Z015" and then the data. A test can announce another size than
// it sends; a negative one means the true size.
inline QByteArray DataFrame(const QByteArray& data, qsizetype announced = -1)
{
    return Counted(Field('D', "1") +
                   Field('Z', QByteArray::number(announced < 0 ? data.size() : announced))) +
           data;
}

// Code 104 for image 1 gives "0014A03104D011Z010", with no data after it.
inline QByteArray CodeFrame(int code, int image = 1)
{
    return Counted(Field('A', QByteArray::number(code)) + Field('D', QByteArray::number(image)) +
                   Field('Z', "0"));
}

inline QByteArray ImageTags(qsizetype size, int page = 1, int pages = 3)
{
    return "<PATENT_NO>P1<NEW_PAGE_NO>" + QByteArray::number(page) + "<TOTAL_PAGES>" +
           QByteArray::number(pages) + "<TITLE_BAR>Sheet<SIZE>" + QByteArray::number(size) +
           "<SOURCE>S<COMPRESSION_TYPE>ZEVI<BEGIN_IMAGE>";
}

} // namespace korva::test
