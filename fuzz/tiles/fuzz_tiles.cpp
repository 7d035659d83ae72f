// Any bytes as a tile. The first eight choose the code, the size, the box and what becomes of the tables.
#include "fuzz/support/fuzzer.h"
#include "imaging/bilevel/format/tables.h"
#include "tests/imaging/support/memory_codec.h"
#include "tests/sandbox/sandbox.h"
#include "tools/encoder/tpc_writer.h"

#include <memory>
#include <optional>

namespace korva::fuzz {
namespace {

constexpr int kRequestSize = 8;

// Overwrites a stretch of one of the code's tables for as long as it lives.
class DamagedTable {
public:
    // `place` is a fraction of the file in 256ths: 128 in a file of 1024 bytes starts the damage
    // at 512. The change is made on a copy, because the destructor needs the sound bytes.
    DamagedTable(const BilevelCode& code, int fileIndex, int place, const QByteArray& bytes)
    {
        static const auto tables = std::make_unique<CodecTables>();
        const std::vector<TableFile> files = TableFiles(code, *tables);
        path_ = "C:\\KORVA\\TABLES\\" + files[fileIndex % files.size()].name;
        sound_ = test::GetFile(path_);
        test::PutFile(path_, QByteArray(sound_).replace(sound_.size() * place / 256, bytes.size(), bytes));
    }

    // Later inputs use the same drive, so the table must be put back.
    ~DamagedTable() { test::PutFile(path_, sound_); }

private:
    QString path_;
    QByteArray sound_;
};

} // namespace

void TestOneInput(const QByteArray& input)
{
    if (input.size() < kRequestSize)
        return;
    const auto byte = [&](int index) { return static_cast<uchar>(input[index]); };
    // The first byte chooses the code and, from 128 up, also makes the image 200 times as wide:
    // with 9 as the second byte, the width is 10 or 2000.
    const BilevelCode& code = kBilevelCodes[byte(0) % std::size(kBilevelCodes)];
    // Wide images have bands of few rows.
    const QSize size((byte(1) + 1) * (byte(0) < 128 ? 1 : 200), byte(2) + 1);
    const QByteArray tile = input.mid(kRequestSize);
    // Lives until the function returns, so both decodes meet the same damaged table.
    std::optional<DamagedTable> damage;
    if (byte(6) >= 128)
        damage.emplace(code, byte(6), byte(7), tile);

    const QByteArray stream = MakeCodecStream(size, code.compression, size.height(), {tile});
    test::MemoryCodec whole(stream);
    const bool wholeDecoded = !Failed(whole.Decode());
    test::MemoryCodec part(stream);
    part.box = {.x = byte(3) % size.width(), .y = byte(4) % size.height()};
    // The box stays within the image: with a height of 10 and y at 4, its height is from 0 to 6.
    // Its width is left unset, so the expected rows run to the right edge.
    part.box.height = byte(5) % (size.height() - part.box.y + 1);
    const bool partDecoded = !Failed(part.Decode());
    if (!wholeDecoded)
        return;

    const qint64 bytesPerRow = BytesPerRow(size.width());
    Require(whole.rows.size() == bytesPerRow * size.height(), "every row is written once");
    // Rows of a box start at the whole byte that holds its first pixel, so `x` is rounded down to
    // a byte.
    const int firstByte = part.box.x / kPixelsPerByte;
    QByteArray expected;
    for (int row = part.box.y; row < part.box.y + part.box.height; ++row)
        expected += whole.rows.mid(row * bytesPerRow + firstByte, bytesPerRow - firstByte);
    Require(partDecoded && part.rows == expected, "a box holds the same pixels as the whole");
}

} // namespace korva::fuzz
