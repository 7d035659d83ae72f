// A typeset letter-size page in each code through LOADFILEDIBEX, beside libtiff reading it from Group 4.
#include "bench/support/bench.h"
#include "tests/imaging/support/pages.h"
#include "tests/sandbox/sandbox.h"
#include "tools/encoder/image_encoder.h"

void korva::bench::RunComparisons()
{
    constexpr char kGroup4Path[] = "C:\\PAGE.TIF";
    constexpr double kBaseLimit = 1;
    constexpr double kDeepLimit = 2;
    constexpr struct {
        const char* name;
        TpcCompression compression;
        double limit;
    } kCodes[] = {
        {"300 DPI base", TpcCompression::Base300, kBaseLimit},
        {"200 DPI base", TpcCompression::Base200, kBaseLimit},
        {"300 DPI deep", TpcCompression::Deep300, kDeepLimit},
        {"200 DPI deep", TpcCompression::Deep200, kDeepLimit},
        {"general deep", TpcCompression::DeepGeneral, kDeepLimit},
    };

    const QImage typeset = test::TypesetPage({2550, 3300});
    for (const auto& [name, compression, limit] : kCodes) {
        test::PutFile(test::kImagePath, EncodeImageFile(typeset, {compression}).value());
        // The codes are lossy, so the peer gets the page as it comes out.
        const QImage page = test::ImageOf(test::Load());
        if (page.size() != typeset.size())
            qFatal("The page in the %s code is not decoded", name);
        test::WriteGroup4(kGroup4Path, page);

        Report({QString("Decode a page, %1").arg(name), Milliseconds([] { test::Load(); }),
                "libtiff, Group 4", Milliseconds([&] { test::ReadWithLibtiff(kGroup4Path); }), "ms", limit});
    }
}
