// Limits how many images stay decoded, by releasing the one that has gone unused for longest.
#pragma once

#include <list>

namespace korva {

class CImage;

class DecodedList {
public:
    // The active image is never released. With a limit of 0 each newcomer displaces the one before.
    void TouchDecompressed(CImage& image, int limit, int activeNumber);
    void ForgetDecompressed(CImage& image) { images_.remove(&image); }

private:
    std::list<CImage*> images_; // the most recently used first
};

} // namespace korva
