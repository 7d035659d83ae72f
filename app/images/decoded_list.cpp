/*
 * Keeps images in order of use, so that the search for one to release starts at the back and
 * passes over the active image.
 */
#include "app/images/decoded_list.h"

#include "app/images/image.h"

#include <algorithm>

namespace korva {

void DecodedList::TouchDecompressed(CImage& image, int limit, int activeNumber)
{
    const bool isNew = images_.remove(&image) == 0;
    // Images released elsewhere must not count towards the limit.
    images_.remove_if([](const CImage* other) { return !other->IsDecoded(); });
    if (isNew && std::ssize(images_) >= limit) {
        const auto oldest = std::find_if(images_.rbegin(), images_.rend(), [&](const CImage* other) {
            return other->Number() != activeNumber;
        });
        if (oldest != images_.rend()) {
            (*oldest)->Release();
            // A reverse iterator's base lies one element further on, hence the step before
            // erasing.
            images_.erase(std::next(oldest).base());
        }
    }
    images_.push_front(&image);
}

} // namespace korva
