// BILVCODE on tiles and tables that were worked out by hand, and owe nothing to our encoder or table maker.
#include "imaging/bilevel/format/coder_range.h"
#include "include/codecio.h"
#include "include/codecmem.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "tests/imaging/support/memory_codec.h"
#include "tests/imaging/support/pages.h"
#include "tests/support/testing.h"
#include "tools/encoder/image_encoder.h"
#include "tools/encoder/tpc_writer.h"

#include <QtEndian>

namespace korva::test {
namespace {

using enum TpcCompression;
using enum TpcResult;

// Offsets into example_: the group record follows 12 bytes of header and 8 of filler, and its ten
// 32-bit fields end where the tile table begins.
constexpr int kGroupRecord = 20;
constexpr int kTileTable = 60;

QByteArray Hex(const char* digits)
{
    // fromHex skips the spaces, so digits can be grouped by row or by field.
    return QByteArray::fromHex(digits);
}

QString TablePath(const QString& name)
{
    return "C:\\HOST\\" + name;
}

QByteArray Table(int size, const std::function<int(int)>& entry)
{
    QByteArray table;
    for (int index = 0; index < size; ++index)
        table += static_cast<char>(entry(index));
    return table;
}

// Every index owns 128 counts, and row r starts at 128 r. Decoding then takes nine bits a symbol, and their
// value is the index plus the row. Where there is a symbol table, it runs backwards.
QByteArray Model(int rows, int symbols, int symbolsOffset)
{
    QByteArray file;
    // Each row has one entry more than it has symbols, to close the last one. Entries are 16-bit,
    // low byte first: row 1, index 2 is 3 * 128 = 0x0180, stored as 80 01.
    for (int row = 0; row < rows; ++row) {
        for (int index = 0; index <= symbols; ++index)
            file.append(static_cast<char>((row + index) % 2 * 128))
                .append(static_cast<char>((row + index) / 2));
    }
    if (symbolsOffset == 0)
        return file;
    return file.leftJustified(symbolsOffset, '?') +
           Table(rows * symbols, [=](int index) { return symbols - 1 - index % symbols; });
}

// The nine-bit values in a row, then half a step to spare, all scaled by the range of 65535 / 65536.
QByteArray DeepTile(const QList<int>& values)
{
    // The values start at bit 16, behind two zero bytes. That divides them by 65536, and the
    // multiplication by 65535 below carries into those bytes.
    QByteArray tile(values.size() * 9 / 8 + 4, 0);
    // The loop runs one bit past the last value and sets it. This is the half step, which keeps
    // the code clear of the lower edge of its interval.
    for (int bit = 0; bit <= values.size() * 9; ++bit) {
        if (bit / 9 == values.size() || (values[bit / 9] << bit % 9 & 0x100) != 0)
            tile[2 + bit / 8] |= 0x80 >> bit % 8;
    }
    int carry = 0;
    // Works from the last byte to the first, as in long multiplication, so each carry reaches the
    // next higher byte.
    for (auto byte = tile.rbegin(); byte != tile.rend(); ++byte) {
        carry += static_cast<uchar>(*byte) * 0xFFFF;
        *byte = static_cast<char>(carry);
        carry >>= 8;
    }
    return tile;
}

// The value to code for a symbol: its index plus its context's row. The symbol table runs
// backwards, so symbol 21 has index 234, and in context 1 the value is 235.
int Large(int context, int symbol)
{
    return context + 255 - symbol;
}

int Small(int runClass, int symbol)
{
    return runClass + 15 - symbol;
}

// Three row groups of three blocks: 20, black, 21; white, 22, white; white, black, black.
QByteArray DeepExample()
{
    // The context joins the left block's low three bits to eight times the low four bits of the
    // block above, with white as 0 and black as 1. For the first block of the second group, 20
    // above gives 4 * 8 = 32 and 21 on the left gives 5. Symbols 2 and 8 each cover two blocks,
    // and 2 runs over into the third group. A change to the conlut tables in the fixture changes
    // these numbers.
    return DeepTile({Large(0, 20), Large(4, 7), Large(1, 21), Large(32 | 5, 0), Small(0, 1), Small(1, 0),
                     Large(8, 22), Large(40 | 6, 2), Large(48, 8)});
}

QByteArray Stream(TpcCompression compression, QSize size, const QByteArray& tile)
{
    // A single tile that covers the full height.
    return MakeCodecStream(size, compression, size.height(), {tile});
}

// Overwrites four bytes in a copy, so the caller's stream stays sound for the next case.
QByteArray With(QByteArray stream, int offset, quint32 value)
{
    qToLittleEndian(value, stream.data() + offset);
    return stream;
}

// The default box has no size, which asks for all the rows and columns.
QByteArray Rows(const QByteArray& stream, QRect box = {})
{
    MemoryCodec codec(stream);
    codec.box = {.x = box.x(), .y = box.y(), .width = box.width(), .height = box.height()};
    EXPECT_EQ(codec.Decode(), Done);
    return codec.rows;
}

TpcResult Result(const QByteArray& stream, TpcDecodeContext box = {})
{
    MemoryCodec codec(stream);
    codec.box = box;
    return codec.Decode();
}

class Codec : public testing::Test {
protected:
    Codec()
    {
        PutFile(kWinIniPath, "[TPICTCOM]\nTPCPATH=C:\\HOST\\\n");
        // A code word is found at its symbol times its size. Symbol 20 is at byte 80 with four
        // rows of eight pixels at 300 DPI, at 60 with three rows at 200 DPI, and at 40 in the
        // general book, where each hex digit is a row of four pixels.
        PutFile(TablePath("CB1.300"), QByteArray(1024, 0).replace(80, 12, Hex("81428118 01020304 a0b0c0d0")));
        PutFile(TablePath("CB1.200"), QByteArray(768, 0).replace(60, 9, Hex("81ff81 010203 a0b0c0")));
        PutFile(TablePath("CB1.GBN"), QByteArray(512, 0).replace(40, 4, Hex("1234 abcd")));
        for (const QString suffix : {".300", ".200", ".GBN"}) {
            const bool general = suffix == ".GBN";
            const int contexts = general ? 81 : 128;
            PutFile(TablePath("conlut" + suffix),
                    general ? Table(65536, [](int pair) { return pair / 256 % 9 * 9 + pair % 256 % 9; })
                            : Table(512, [](int index) { return index < 256 ? index % 8 : index % 16 * 8; }));
            // The general tables have no symbol table, so there a value is simply the context plus
            // the symbol. The offsets for the others leave a gap after the counts, which Model
            // fills with question marks.
            PutFile(TablePath("acmbm" + suffix), Model(contexts, 256, general ? 0 : 98560));
            PutFile(TablePath("acwrm" + suffix), Model(16, 16, general ? 0 : 800));
            PutFile(TablePath("acmbm_il" + suffix), QByteArray(contexts * 256, 0));
            PutFile(TablePath("acwrm_il" + suffix), QByteArray(16 * 256, 0));
        }
    }

    // 24 x 3 pixels at 200 DPI: a pattern, a black block and a white one.
    const QByteArray example_ = "CSAT" + Hex("01000000 1400 0000") + "anything" +
                                Hex("01000000 01000000 01000000 18000000 03000000 01000000 01000000 18000000"
                                    "03000000 02400000 08000000 0b000000 14 07 01");
};

TEST_F(Codec, DecodesBaseSymbols)
{
    EXPECT_EQ(Rows(example_), Hex("81ff00 ffff00 81ff00"));
    EXPECT_EQ(Rows(Stream(Base300, {40, 4}, Hex("00 03 00 14"))),
              Hex("0000000081 0000000042 0000000081 0000000018"));
    EXPECT_EQ(Rows(Stream(Base300, {512, 512}, Hex("00 0e"))), QByteArray(8192 * 4, 0));

    const QByteArray black(20, '\xFF');
    // Symbol 12 is a run of 32 black blocks and symbol 4 one of 8 white ones. With 20 blocks to a
    // row, 12 of the black ones are left for the second row.
    EXPECT_EQ(Rows(Stream(Base300, {160, 8}, Hex("0c 04"))),
              black.repeated(4) + black.left(12).leftJustified(20, 0).repeated(4));
}

TEST_F(Codec, WritesOnlyTheRowsAndBytesOfTheBox)
{
    const QByteArray stream = Stream(Base300, {64, 8}, Hex("04 02 14 15 16 08 01"));
    // Rows come out in whole bytes and unshifted: pixels 17 to 40 touch bytes 2 to 5, so four
    // bytes are written. Row 5 is the second line of the lower blocks.
    EXPECT_EQ(Rows(stream, {17, 5, 24, 2}), Hex("4202b0ff 8103c0ff"));
    // A width or height of 0 reaches to the edge of the picture.
    EXPECT_EQ(Rows(stream, {32, 7, 0, 0}), Hex("d0ffff00"));
}

TEST_F(Codec, DecodesDeepSymbolsInTheirContexts)
{
    EXPECT_EQ(Rows(Stream(Deep300, {24, 10}, DeepExample())),
              Hex("81ff01 42ff02 81ff03 18ff04 00a000 00b000 00c000 00d000 00ffff 00ffff"));
    EXPECT_EQ(Rows(Stream(Deep200, {24, 9}, DeepExample()), {0, 2, 0, 5}),
              Hex("81ff03 00a000 00b000 00c000 00ffff"));
    // In the general table the left block weighs nine and the one above weighs one, both modulo 9.
    // The third block has 21 on its left and 20 above it, so its context is 3 * 9 + 2 = 29.
    EXPECT_EQ(Rows(Stream(DeepGeneral, {8, 8}, DeepTile({0 + 20, 18 + 21, 29 + 7, 12 + 20}))),
              Hex("1a 2b 3c 4d f1 f2 f3 f4"));

    CoderRange range;
    // 1000 times 65535 is 0x03E7FC18, which has six leading zero bits. Shifting them out gives
    // 0xF9FF0600, whose upper half is the new unit.
    EXPECT_EQ(range.Narrow(1000), 6); // 0x03E7FC18
    EXPECT_EQ(range.Unit(), 0xF9FFU);
}

TEST_F(Codec, ReadsWhatTheEncoderMakesWithTheseTables)
{
    PutFile(kImagePath, MakeTpcFile({24, 12}, Deep300, Stream(Deep300, {24, 12}, DeepExample())));
    const QImage page = ImageOf(Load());
    // Encodes the decoded page with the fixture's tables, so the encoder has to agree with models
    // that are not its own.
    PutFile(kImagePath, EncodeImageFile(page, {.tableDirectory = ToNativePath(TablePath(""))}).value());
    EXPECT_TRUE(ImageOf(Load()) == page);
}

TEST_F(Codec, ReadsOnHoweverManyBytesABlockTakes)
{
    // Three bytes make one white block here, so the tile has 60,001 bytes for 20,001 blocks. The
    // decoder must refill its input in the middle of a run.
    const QByteArray tile = Hex("00 01 00").repeated(20000) + Hex("14");
    EXPECT_EQ(Rows(Stream(Base300, {8, 80004}, tile)), QByteArray(80000, 0) + Hex("81428118"));
}

TEST_F(Codec, ChecksTheEndOfATileOnlyWhenTheBoxReachesIt)
{
    // The picture is two blocks wide and two high. Leaving out only row 7 is enough to keep the
    // decoder from judging how the tile ends.
    const TpcDecodeContext top{.height = 7};
    const auto base = [](const char* symbols) { return Stream(Base300, {16, 8}, Hex(symbols)); };
    // These hold more than the four blocks: 2 + 4, and 2 + 2 + 1.
    for (const char* symbols : {"02 03", "02 02 01"}) {
        EXPECT_EQ(Result(base(symbols)), BadTile) << symbols;
        EXPECT_EQ(Result(base(symbols), top), Done) << symbols;
    }
    // These run out before the four blocks are complete, so even the smaller box cannot be filled.
    // The result then tells of a failed read and not of a bad tile.
    for (const char* symbols : {"02 01", "00 11", "00 00 00"}) {
        EXPECT_EQ(Result(base(symbols)), BadTile) << symbols;
        EXPECT_EQ(Result(base(symbols), top), ReadFailed) << symbols;
    }
    EXPECT_EQ(Result(base("02 02 01").chopped(1)), BadTile);
    // An end of 0 in the tile table switches the check of the length off, and the surplus symbol
    // passes.
    EXPECT_EQ(Result(With(base("02 02 01"), kTileTable + 4, 0)), Done);

    // Five bytes to start with, and 81 bits.
    constexpr int kBytesRead = 15;
    // Ten whole bytes of the 81 bits and the five at the start make 15. The length in the tile
    // table may differ from that by up to four bytes either way. A second tile follows, so the
    // decoder has bytes to read on even when the first is cut short.
    for (const int excess : {-5, -4, 4, 5}) {
        const QByteArray tile = DeepExample().leftJustified(kBytesRead + excess, 0, true);
        const QByteArray stream = MakeCodecStream({24, 24}, Deep300, 12, {tile, DeepExample()});
        EXPECT_EQ(Result(stream), std::abs(excess) == 4 ? Done : BadTile) << excess;
    }
    EXPECT_EQ(Result(Stream(Deep300, {24, 12}, DeepExample()).chopped(1)), BadTile);
}

TEST_F(Codec, AbandonsADeepTileThatItsTablesCannotExplain)
{
    const QByteArray stream = Stream(Deep300, {24, 12}, DeepExample());
    // Each entry breaks one rule: a context of 128 where the last is 127, counts that are all 0 or
    // all at the maximum, a damaged companion table for context 0, and a run symbol of 16 where
    // the last is 15. The last one sits at index 14, the one that the example's first run symbol
    // uses.
    const std::tuple<const char*, int, QByteArray> damages[] = {
        {"conlut.300", 20, Hex("80")},
        {"acmbm.300", 0, QByteArray(514, 0)},
        {"acmbm.300", 0, QByteArray(514, '\xFF')},
        {"acmbm_il.300", 0, QByteArray(256, '\xFF')},
        {"acwrm.300", 800 + 14, Hex("10")},
    };
    for (const auto& [name, offset, bytes] : damages) {
        const QByteArray sound = GetFile(TablePath(name));
        PutFile(TablePath(name), QByteArray(sound).replace(offset, bytes.size(), bytes));
        EXPECT_EQ(Result(stream), BadTile) << name;
        // The sound table goes back so that the next case suffers from its own damage alone.
        PutFile(TablePath(name), sound);
    }
    EXPECT_EQ(Result(Stream(Deep300, {24, 12}, QByteArray(20, '\xFF'))), BadTile);
}

TEST_F(Codec, TellsWhichTableIsMissingOrShort)
{
    // Ordered from the table read last to the one read first. Removed tables stay away, so each
    // step also shows that the table under test is reported before those already gone. Another
    // order would make the test fail.
    const std::tuple<QString, TpcResult, TpcResult> tables[] = {
        {"acwrm_il", LookupMissing, LookupShort}, {"acmbm_il", LookupMissing, LookupShort},
        {"acwrm", ModelMissing, ModelShort},      {"acmbm", ModelMissing, ModelShort},
        {"conlut", LookupMissing, LookupShort},   {"cb1", CodebookMissing, CodebookShort},
    };
    EXPECT_EQ(Result(Stream(BaseGeneral, {8, 4}, Hex("02"))), BadRequest);
    for (const auto& [compression, suffix] : {std::pair(Deep200, ".200"), std::pair(DeepGeneral, ".GBN")}) {
        for (const auto& [name, whenMissing, whenShort] : tables) {
            const QString path = TablePath(name + suffix);
            const QByteArray stream = Stream(compression, {24, 9}, DeepExample());
            PutFile(path, GetFile(path).chopped(1));
            EXPECT_EQ(Result(stream), whenShort) << qPrintable(path);
            RemoveFile(path);
            EXPECT_EQ(Result(stream), whenMissing) << qPrintable(path);
        }
    }
    // The general codebook is gone by now, and the same request that was BadRequest above reports
    // that instead: the codebook is looked for first.
    EXPECT_EQ(Result(Stream(BaseGeneral, {8, 4}, Hex("02"))), CodebookMissing);
}

TEST_F(Codec, RefusesABadContainer)
{
    // Some values match sound ones in their low sixteen bits: 0x10014 would be cut to 20 and
    // 0x14002 to 0x4002. In the same way 0x10000 rows a tile must not be taken for 0, and is
    // accepted.
    const std::tuple<int, quint32, TpcResult> changes[] = {
        {0, 0, BadContainer},
        {4, 2, BadContainer},
        {8, 21, BadContainer},
        {8, 0x10014, BadContainer},
        {kGroupRecord, 0, BadContainer},
        {kGroupRecord + 4, 8, BadContainer},
        {kGroupRecord + 8, 3, BadContainer},
        {kGroupRecord + 12, 25, BadContainer},
        {kGroupRecord + 12, 0, BadRequest},
        {kGroupRecord + 16, 0, BadRequest},
        {kGroupRecord + 16, 301, BadContainer},
        {kGroupRecord + 16, 0xFFFFFFFF, BadContainer},
        {kGroupRecord + 20, 0, BadContainer},
        {kGroupRecord + 24, 0, BadContainer},
        {kGroupRecord + 32, 0, BadContainer},
        {kGroupRecord + 32, 0x10000, Done},
        {kGroupRecord + 36, 0x4004, Unsupported},
        {kGroupRecord + 36, 0x14002, Unsupported},
        {kTileTable, 99, SeekFailed},
    };
    for (const auto& [offset, value, result] : changes)
        EXPECT_EQ(Result(With(example_, offset, value)), result) << offset << ": " << value;
    // The input ends within the header, within the group record, and one byte short of the full
    // tile table.
    for (const int size : {kGroupRecord - 1, kTileTable - 1, kTileTable + 7})
        EXPECT_EQ(Result(example_.left(size)), ReadFailed) << size;
    EXPECT_EQ(Result(Stream(Base300, {8191 * 8 + 1, 4}, Hex("00 0e"))), BadRequest);
    EXPECT_EQ(Rows(MakeCodecStream({8, 100}, Base300, 1, QByteArrayList(100, Hex("14")))),
              QByteArray(100, '\x81'));
}

TEST_F(Codec, RefusesABadRequest)
{
    // The picture is 24 by 3, so 1 + 3 rows and 1 + 24 columns reach one too far, and x = 24
    // starts beyond the last column. With INT_MAX the sum of x and width would overflow if it were
    // computed as an int.
    const TpcDecodeContext boxes[] = {{.x = -1},
                                      {.height = -1},
                                      {.z = 1},
                                      {.depth = 2},
                                      {.y = 1, .height = 3},
                                      {.x = 1, .width = 24},
                                      {.x = 24},
                                      {.x = 1, .width = INT_MAX}};
    for (const TpcDecodeContext& box : boxes)
        EXPECT_EQ(Result(example_, box), BadRequest) << &box - boxes;
    EXPECT_EQ(MemoryCodec(example_).Decode(TpcDepthIndex::Bits4), Unsupported);
    EXPECT_EQ(MemoryCodec(example_).Decode(TpcDepthIndex::Bits8), Unsupported);
}

TEST_F(Codec, WorksWithTheCallersStreamsAndCallback)
{
    const QByteArray stream = MakeCodecStream({8, 3}, Base200, 1, {Hex("14"), Hex("15"), Hex("16")});
    MemoryCodec unseekable(stream);
    // Without seek and tell, the tile above the box has to be passed by reading through it.
    unseekable.input.seek = nullptr;
    unseekable.input.tell = nullptr;
    unseekable.box.y = 1;
    EXPECT_EQ(unseekable.Decode(), Done);
    EXPECT_EQ(unseekable.rows, Hex("01 a0"));
    // The height of 0 is replaced by the rows actually delivered, 3 - 1 = 2.
    EXPECT_EQ(unseekable.box.height, 2);

    MemoryCodec stopped(stream);
    // Returns the number of bytes written so far: 0 lets the decoder go on, and the first row
    // makes it stop.
    stopped.callback = {[](void* rows) -> int { return static_cast<QByteArray*>(rows)->size(); },
                        &stopped.rows};
    EXPECT_EQ(stopped.Decode(), Stopped);
    EXPECT_EQ(stopped.rows, Hex("81"));

    MemoryCodec full(stream);
    // An output that takes nothing must end the decoding with an error.
    full.output.transfer = [](void*, int, int, void*) { return 0; };
    EXPECT_EQ(full.Decode(), WriteFailed);
}

TEST_F(Codec, LetsOtherCallersAcceptAnyDepth)
{
    // Eight bits a sample is what the decoder refuses above as a bad container, but the header
    // calls must accept it for other formats.
    MemoryCodec codec(With(example_, kGroupRecord + 4, 8));
    EXPECT_EQ(TPC_READ_HEADER(&codec.input, TpcFormat::Bilevel), HeaderRead);
    EXPECT_EQ(TPC_READ_VERIFY_GROUP_DATA(&codec.group, 1, 0, 1, 1, 1, &codec.input), Done);
    EXPECT_EQ(codec.group.bitsPerSample, 8U);
}

// The sanitizers are the judge.
TEST(CodecMemory, ReleasesEveryBlockOfAnArrayWithGaps)
{
    // The middle entry stays null, and FREE_ALL must skip it and go on to the third.
    auto** blocks = static_cast<void**>(TPC_CALLOC(3, sizeof(void*)));
    blocks[0] = TPC_CALLOC(1, 1);
    // 65536 is one more than a 16-bit size can hold, and the last byte must exist and be zero.
    blocks[2] = TPC_HALLOC(65536, 1);
    EXPECT_EQ(static_cast<char*>(blocks[2])[65535], 0);
    FREE_ALL(blocks, 3);
    FREE_ALL(nullptr, 3);
}

} // namespace
} // namespace korva::test
