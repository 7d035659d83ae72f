// The three kinds of header in the host's stream.
//
// Screens and image frames share one layout: four digits that count the bytes after them, then fields, each a
// code byte, two digits that count its value, and the value. An image begins with tags and their values.
#pragma once

#include "app/host/host_records.h"

namespace korva {

inline constexpr qsizetype kHeaderLengthDigits = 4;
inline constexpr QByteArrayView kBeginImageTag = "<BEGIN_IMAGE>";

// Of the whole header that begins with these four bytes. Digits that make no sense count as 0.
qsizetype HeaderLength(QByteArrayView start);

// Nothing unless the header ends in '<'. A field whose length runs past the end ends the header, and the
// fields before it count.
std::optional<OlsInfo> ParseEscSHeader(QByteArrayView header);
QString DumpOlsInfo(const OlsInfo& info);

struct FrameHeader {
    static constexpr int kData = 1;

    int code;
    int imageNumber;
    int dataLength;
};

// Its fields are read as a screen header's. Nothing when the data length is negative.
std::optional<FrameHeader> ParseEscIHeader(QByteArrayView header);

// The text from the tag to the next '<'.
std::optional<QString> GetSgmlData(QByteArrayView header, QByteArrayView tag);
// Nothing unless all seven tags are there.
std::optional<SgmlImageInfo> ParseSgmlHeader(QByteArrayView header);

} // namespace korva
