/*
 * Remembers three header fields from the screen where an image arrived and compares later screens
 * with them.
 */
#include "app/images/document_identity.h"

#include "platform/text.h"

namespace korva {
namespace {

constexpr char kFormatWithoutImages[] = "80";

} // namespace

// An absent field is kept as an empty string.
DocumentIdentity::DocumentIdentity(const OlsInfo& header)
    : imageCms_(header.CsmStateInfo.value_or("")),
      imageDb_(header.DatabaseNumber.value_or("")),
      imageDoc_(header.OriginalDocNumber.value_or(""))
{
}

bool DocumentIdentity::IsSameDocument(const OlsInfo& header) const
{
    // An absent field in the new header never matches, not even a remembered empty one.
    return header.DatabaseNumber == imageDb_ && header.OriginalDocNumber == imageDoc_;
}

QString DocumentIdentity::ReasonToLeave(const OlsInfo& header, bool interrupting) const
{
    // Comes first because the messages below dereference these fields.
    if (!header.CsmStateInfo || !header.DatabaseNumber || !header.OriginalDocNumber)
        return "CrossingDocumentBounds() EscSInfo field is NULL\n";
    if (header.OlsBrowseFormat == kFormatWithoutImages)
        return "CrossingDocumentBounds() due to OlsBrowseFormat\n";
    // In the same state, another document counts as leaving even while interrupting.
    if (header.CsmStateInfo == imageCms_ && !IsSameDocument(header)) {
        return Format(
            "CrossingDocumentBounds() changed due to DocNum or DBNum\n"
            "        Db(%s) ImageDb(%s)  OrigDoc(%s) ImageDoc(%s)\n",
            *header.DatabaseNumber, imageDb_, *header.OriginalDocNumber, imageDoc_);
    }
    // An interrupting screen in another state stays, whatever its document numbers.
    if (header.CsmStateInfo != imageCms_ && !interrupting)
        return Format("CrossingDocumentBounds() CmsState(%s) does not match ImageCms(%s)\n",
                      *header.CsmStateInfo, imageCms_);
    return {};
}

} // namespace korva
