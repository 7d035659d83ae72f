/*
 * Turns an image error into a line in the Messages window by looking it up in a table. The first
 * row that fits both the context and the error supplies the text, and says whether the image's
 * name or its path goes into it.
 */
#include "app/images/image_errors.h"

#include "app/support/message_lines.h"

#include <optional>

namespace korva {
namespace {

using enum ErrorContext;
enum class Subject { Name, Path };

struct Explanation {
    std::optional<ErrorContext> context; // nothing for both
    std::optional<ImageError> error;     // nothing for any other
    Text text;
    Subject subject;
};

// Order matters: the row without an error fits whatever is left in its context, so it must follow
// that context's other rows.
constexpr Explanation kExplanations[] = {
    {{}, ImageError::FileNotFound, Text::ImageFileMissing, Subject::Name},
    {{}, ImageError::Corrupt, Text::ImageFileCorrupt, Subject::Name},
    {{}, ImageError::NotAnImage, Text::ImageFileCorrupt, Subject::Name},
    {{}, kFileModified, Text::ImageFileModified, Subject::Name},
    {Show, ImageError::LowMemory, Text::LowResourcesShowing, Subject::Path},
    {Show, ImageError::DiskFull, Text::DiskFullLoading, Subject::Path},
    {Show, kCodecTablesMissing, Text::CodecTablesMissing, Subject::Path},
    {Show, {}, Text::ImageNotLoaded, Subject::Path},
    {Save, ImageError::LowMemory, Text::LowResourcesSaving, Subject::Path},
    {Save, ImageError::CannotCreate, Text::ImageFileNotCreated, Subject::Path},
    {Save, ImageError::DiskFull, Text::DiskFullSaving, Subject::Path},
    {Save, ImageError::DepthNotStorable, Text::ColorImageNotSaved, Subject::Path},
    {Save, {}, Text::ImageNotSaved, Subject::Name},
};

} // namespace

void ReportImageError(ErrorContext context, ImageError error, const QString& name, const QString& path)
{
    for (const Explanation& row : kExplanations) {
        // An empty field takes the value that it is compared with, and so fits anything. Show with
        // CannotCreate passes all the particular rows and ends at ImageNotLoaded with the path.
        // ImageError::None would end there too, so call this only after a failure.
        if (row.context.value_or(context) == context && row.error.value_or(error) == error)
            return AddMessageLineById(row.text, row.subject == Subject::Name ? name : path);
    }
}

} // namespace korva
