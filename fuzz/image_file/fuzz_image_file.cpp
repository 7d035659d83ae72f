// Any bytes as an image file. The first six choose the kind, the reduction and the box.
#include "fuzz/support/fuzzer.h"
#include "tests/imaging/support/pages.h"
#include "tests/sandbox/sandbox.h"

void korva::fuzz::TestOneInput(const QByteArray& input)
{
    constexpr int kRequestSize = 6;
    if (input.size() < kRequestSize)
        return;
    const auto byte = [&](int index) { return static_cast<uchar>(input[index]); };
    test::PutFile(test::kImagePath, input.mid(kRequestSize));

    const QRect box(byte(2) - 1, byte(3) - 1, byte(4), byte(5));
    const test::Bitmap bitmap = test::Load(test::kImagePath, box, static_cast<TpcDibKind>(byte(0) % 7),
                                           static_cast<TpcReduction>(byte(1) % 6));
    if (!bitmap)
        return;
    Require(bitmap->biWidth > 0 && bitmap->biHeight > 0, "a bitmap is not empty");
    // ASan sees to it that the block is as large as its header says.
    const QByteArray copy(reinterpret_cast<const char*>(bitmap.get()), PackedSize(*bitmap));
}
