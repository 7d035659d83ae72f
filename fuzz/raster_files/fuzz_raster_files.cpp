// Any bytes as a WPG, WMF or PSD file. What is read must survive being scaled, and written and read again.
#include "companions/imagelib/formats.h"
#include "companions/imagelib/scaling.h"
#include "fuzz/support/fuzzer.h"

void korva::fuzz::TestOneInput(const QByteArray& input)
{
    using namespace imagelib;
    // A few bytes can describe a vast image, which would only slow the search.
    constexpr int kMostPixels = 10000;

    for (const ImageFormat number : {ImageFormat::Wpg, ImageFormat::Wmf, ImageFormat::Psd}) {
        const FileFormat& format = *FindFormat(number);
        const std::optional<Bitmap> bitmap = format.matches(input) ? format.read(input) : std::nullopt;
        if (!bitmap || bitmap->Width() * bitmap->Height() > kMostPixels)
            continue;
        Require(format.Stores(bitmap->Depth()), "the depth is one of the format's");
        const std::optional<Bitmap> again = format.read(format.write(*bitmap).value());
        Require(again && again->Rect() == bitmap->Rect(), "what we write is read back");
        for (const QSize size : {bitmap->Rect().size(), QSize(7, 29)}) {
            const auto scale = [&](const Bitmap& source) {
                return Scale(source, source.Rect(), size, {{}, size});
            };
            Require(scale(*again) == scale(*bitmap), "the pixels stay the same");
        }
    }
}
