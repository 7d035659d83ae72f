// Two bytes of options, then any bytes as the formatter's input.
#include "fuzz/support/fuzzer.h"
#include "include/korform.h"
#include "tests/sandbox/sandbox.h"

namespace {

// The parameter is unsigned so that bytes from 0x80 up count as visible, not as negative values
// below the blank.
QByteArray Visible(QByteArray text)
{
    return text.removeIf([](unsigned char character) { return character <= ' ' || character == 127; });
}

} // namespace

void korva::fuzz::TestOneInput(const QByteArray& input)
{
    constexpr char kIn[] = "C:\\IN.DSK";
    constexpr char kOut[] = "C:\\OUT.FRM";
    constexpr int kAllSwitches = 0x0F;
    if (input.size() < 2)
        return;
    // Bits 0 to 3 are the switches and bits 4 and 5 the layout: 0x12 sets only the second switch
    // and picks layout 1.
    const auto options = static_cast<unsigned char>(input[0]);
    const auto bit = [=](int number) { return static_cast<std::int16_t>(options >> number & 1); };
    const QByteArray text = input.mid(2);

    test::PutFile(kIn, text);
    const KorformResult result = FMT_KRFRM(bit(0), bit(1), bit(2), bit(3), KorformLayout(options >> 4 & 3),
                                           input[1], kIn, kOut, KorformMode::Replace);
    Require(result == KorformResult::Done || bit(1), "only the scan of level lines refuses an input");
    // Bit 1 is among these switches, so a refused input does not get here. The text is compared up
    // to its first Ctrl-Z, where reading ends.
    if ((options & kAllSwitches) == 0)
        Require(Visible(test::GetFile(kOut)) == Visible(text.split('\x1A').front()),
                "with nothing stripped, only white space changes");
}
