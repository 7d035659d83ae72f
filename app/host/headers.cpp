/*
 * Reads the three kinds of header that the host sends. Screen and frame headers share one layout,
 * length digits followed by coded fields, which HeaderFields splits; SGML headers are searched for
 * tags instead. The parsers return nothing for a header they cannot use. Values stay text, apart
 * from the numbers of a frame.
 */
#include "app/host/headers.h"

#include "app/host/stream_log.h"
#include "app/support/settings.h"
#include "platform/text.h"

#include <QVarLengthArray>

namespace korva {
namespace {

// One code character and two length digits.
constexpr qsizetype kFieldPrefix = 3;

struct OlsField {
    char code;
    const char* name;
    // The member pointer lets parsing and dumping share one table.
    std::optional<QString> OlsInfo::*member;
};

constexpr OlsField kOlsFields[] = {
    {'1', "CsmStateInfo", &OlsInfo::CsmStateInfo},
    {'2', "UceInfo", &OlsInfo::UceInfo},
    {'3', "ClientMatter", &OlsInfo::ClientMatter},
    {'4', "DatabaseNumber", &OlsInfo::DatabaseNumber},
    {'5', "OriginalDocNumber", &OlsInfo::OriginalDocNumber},
    {'B', "OlsBrowseFormat", &OlsInfo::OlsBrowseFormat},
    {'6', "Library", &OlsInfo::Library},
    {'7', "File", &OlsInfo::File},
};

constexpr std::pair<const char*, QString SgmlImageInfo::*> kSgmlTags[] = {
    {"<PATENT_NO>", &SgmlImageInfo::PATENT_NO},
    {"<NEW_PAGE_NO>", &SgmlImageInfo::NEW_PAGE_NO},
    {"<TOTAL_PAGES>", &SgmlImageInfo::TOTAL_PAGES},
    {"<TITLE_BAR>", &SgmlImageInfo::TITLE_BAR},
    {"<SIZE>", &SgmlImageInfo::SIZE},
    {"<SOURCE>", &SgmlImageInfo::SOURCE},
    {"<COMPRESSION_TYPE>", &SgmlImageInfo::COMPRESSION_TYPE},
};

int Number(QByteArrayView digits)
{
    return LeadingNumber(QString::fromLatin1(digits));
}

// A field whose length is negative or runs past the end ends the scan, and those before it count.
class HeaderFields {
public:
    // After the length digits, "604NEWS500" gives code 6 with "NEWS", then code 5 with an empty
    // value, which is not the same as a missing field. The fields are views, so the header's bytes
    // must outlive this object.
    explicit HeaderFields(QByteArrayView header)
    {
        QByteArrayView rest = header.sliced(std::min(kHeaderLengthDigits, header.size()));
        while (rest.size() >= kFieldPrefix) {
            const int length = Number(rest.sliced(1, 2));
            if (length < 0 || kFieldPrefix + length > rest.size())
                break;
            fields_.push_back({rest.front(), rest.sliced(kFieldPrefix, length)});
            rest = rest.sliced(kFieldPrefix + length);
        }
    }

    // The first field with the code counts.
    std::optional<QString> GetHeaderField(char code) const
    {
        for (const auto& [fieldCode, value] : fields_) {
            if (fieldCode == code)
                return QString::fromLatin1(value);
        }
        return std::nullopt;
    }

private:
    QVarLengthArray<std::pair<char, QByteArrayView>, std::size(kOlsFields)> fields_;
};

} // namespace

qsizetype HeaderLength(QByteArrayView start)
{
    // A negative number counts as zero, so the result is never less than the digits themselves,
    // which must all be present in start.
    return kHeaderLengthDigits + std::max(0, Number(start.first(kHeaderLengthDigits)));
}

std::optional<OlsInfo> ParseEscSHeader(QByteArrayView header)
{
    // A header with nothing after the digits, or without the closing '<', is refused.
    if (header.size() <= kHeaderLengthDigits || !header.endsWith('<'))
        return std::nullopt;
    const HeaderFields fields(header);
    OlsInfo info;
    for (const OlsField& field : kOlsFields)
        info.*field.member = fields.GetHeaderField(field.code);
    return info;
}

QString DumpOlsInfo(const OlsInfo& info)
{
    qsizetype length = 0;
    QStringList items;
    for (const OlsField& field : kOlsFields) {
        const QString value = (info.*field.member).value_or("");
        // Counts the values only, not the labels around them.
        length += value.size();
        items << Format("<%s: %s>", field.name, value);
    }
    return Format("Length: %d ", length) + items.join(' ');
}

std::optional<FrameHeader> ParseEscIHeader(QByteArrayView header)
{
    const HeaderFields fields(header);
    const auto number = [&](char code) { return LeadingNumber(fields.GetHeaderField(code).value_or("")); };
    // An 'A' field of zero is replaced by kData, while a negative 'D' makes the whole header
    // unusable.
    const FrameHeader frame{number('A') != 0 ? number('A') : FrameHeader::kData, number('D'), number('Z')};
    return frame.dataLength >= 0 ? std::optional(frame) : std::nullopt;
}

std::optional<QString> GetSgmlData(QByteArrayView header, QByteArrayView tag)
{
    const qsizetype found = header.indexOf(tag);
    // The value runs from behind the tag to the next '<' or the end, so "2048" followed by another
    // tag gives "2048".
    if (found >= 0)
        return QString::fromLatin1(header.sliced(found + tag.size())).section('<', 0, 0);
    if (Settings().debug.ImgRetrans)
        DebugLog("Bstream::GetSgmlData::Could not find Tag: " + DecodeText(tag) +
                 "SgmlIn is:" + DecodeText(header));
    return std::nullopt;
}

std::optional<SgmlImageInfo> ParseSgmlHeader(QByteArrayView header)
{
    if (Settings().debug.Sgml)
        DebugLog(DecodeText(header));
    SgmlImageInfo info;
    for (const auto& [tag, member] : kSgmlTags) {
        const auto value = GetSgmlData(header, tag);
        // Each tag in the table is required; a single missing one rejects the header.
        if (!value)
            return std::nullopt;
        info.*member = *value;
    }
    return info;
}

} // namespace korva
