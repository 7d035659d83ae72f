// PICREAD on files of every type, sound and damaged.
#include "platform/drives.h"
#include "platform/module.h"
#include "tests/imaging/support/pages.h"
#include "tests/support/testing.h"
#include "tools/encoder/image_encoder.h"
#include "tools/encoder/tpc_writer.h"

#include <QDataStream>

#include <cstring>

namespace korva::test {
namespace {

using enum TpcCompression;

constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;

// One directory entry: kShort values are written as 16 bits, those of any other type as 32.
struct Field {
    quint16 tag;
    quint16 type;
    QList<quint32> values;
};

// The strip is at offset 8, then comes the directory, and the arrays end the file.
QByteArray Tiff(const QList<Field>& fields, bool bigEndian = false, const QByteArray& strip = {})
{
    QByteArray file = bigEndian ? "MM" : "II";
    QByteArray arrays;
    const auto put = [&](QByteArray& bytes, quint16 type, qint64 value) {
        QDataStream out(&bytes, QIODevice::Append);
        out.setByteOrder(bigEndian ? QDataStream::BigEndian : QDataStream::LittleEndian);
        type == kShort ? out << quint16(value) : out << quint32(value);
    };
    put(file, kShort, 42);
    put(file, kLong, 8 + strip.size());
    put(file += strip, kShort, fields.size());
    // Each entry takes 12 bytes and the arrays follow the last one, so with two fields and no
    // strip they start at 8 + 2 + 24 = 34.
    const qint64 arraysOffset = file.size() + 12 * fields.size();
    for (const Field& field : fields) {
        QByteArray values;
        for (const quint32 value : field.values)
            put(values, field.type, value);
        put(file, kShort, field.tag);
        put(file, kShort, field.type);
        put(file, kLong, field.values.size());
        // Up to 4 bytes of values stay in the entry itself, filled up with '?' rather than zeros:
        // a little-endian SHORT 5 read as 32 bits would come out as 0x3F3F0005, not 5.
        if (values.size() <= 4) {
            file += values.leftJustified(4, '?');
        } else {
            put(file, kLong, arraysOffset + arrays.size());
            arrays += values;
        }
    }
    return file + arrays;
}

// The file describes 5 x 3 pixels but has no strip, so a test that gets Done from it has decoded
// no image data.
void PutImage(TpcCompression compression, quint32 samples = 1, quint32 bits = 8)
{
    PutFile(kImagePath, Tiff({{256, kShort, {5}},
                              {257, kShort, {3}},
                              {258, kShort, {bits}},
                              {259, kShort, {static_cast<quint32>(compression)}},
                              {277, kShort, {samples}}}));
}

// The result, and then the six words.
std::array<int, 7> InfoOf(const QByteArray& file)
{
    PutFile(kImagePath, file);
    TpcFileInfo info{};
    // Braced initializers run in order, so the call fills info before its words are read. Info
    // starts as zeros, so a bare {-1} as the expected result demands that a refusal leaves all six
    // words zero.
    return {TPCGETFILEINFO(kImagePath, &info),
            info.width,
            info.height,
            info.samplesPerPixel,
            info.bitsPerSample,
            static_cast<int>(info.compression),
            static_cast<int>(info.kind)};
}

int TypeOf(const QByteArray& file)
{
    PutFile(kImagePath, file);
    return static_cast<int>(GETIMAGEFILETYPE(kImagePath));
}

TpcResult Decompress(TpcDibKind kind, TpcOrigin origin = {}, const char* path = kImagePath)
{
    std::vector<std::uint8_t> rows(64);
    return TPCDECOMPRESSFTOM(path, rows.data(), {TpcReduction::FullSize, kind}, origin, {3, 5},
                             {.bottomUp = true});
}

TEST(Directory, IsReadAlikeInBothByteOrders)
{
    // An empty directory counts as one sample of one bit with compression 1. The first of several
    // bit depths counts, 16 bits are reported as 8, and 0 samples as 1. Fill order 2 (tag 266)
    // turns compression 4 into 1 but leaves 3 alone. A depth of 2 fails with the words already
    // filled in, while a side above 32767 fails with all of them zero; 65536 + 10 must not pass as
    // 10 through a cut to 16 bits.
    const std::pair<QList<Field>, std::array<int, 7>> cases[] = {
        {{}, {0, 0, 0, 1, 1, 1, 1}},
        {{{256, kShort, {1700}}, {257, kLong, {32767}}, {259, kShort, {0x4002}}},
         {0, 1700, 32767, 1, 1, 0x4002, 1}},
        {{{258, kShort, {16}}, {277, kShort, {0}}}, {0, 0, 0, 1, 8, 1, 3}},
        {{{258, kShort, {4, 8}}}, {0, 0, 0, 1, 4, 1, 2}},
        {{{258, kShort, {8, 8, 8}}, {279, kLong, {1, 2, 3, 4, 5}}, {277, kShort, {3}}},
         {0, 0, 0, 3, 8, 1, 5}},
        {{{258, kShort, {2}}}, {-1, 0, 0, 1, 2, 1, 0}},
        {{{259, kShort, {4}}, {266, kShort, {2}}}, {0, 0, 0, 1, 1, 1, 1}},
        {{{259, kShort, {3}}, {266, kShort, {2}}, {270, kLong, {1, 2}}}, {0, 0, 0, 1, 1, 3, 1}},
        {{{256, kShort, {32768}}}, {-1}},
        {{{257, kLong, {65536 + 10}}}, {-1}},
    };
    for (const auto& [fields, info] : cases) {
        EXPECT_EQ(InfoOf(Tiff(fields, false)), info);
        EXPECT_EQ(InfoOf(Tiff(fields, true)), info);
    }
}

TEST(Directory, FailsWhereverTheFileIsCutShort)
{
    for (const quint16 tag : {258, 273, 279}) {
        // Three SHORTs take 6 bytes, too many for their entry, so they end the file at bytes 34 to
        // 39. Even a cut that loses just the last of these must make the call fail.
        const QByteArray file = Tiff({{256, kShort, {8}}, {tag, kShort, {1, 1, 1}}});
        EXPECT_EQ(InfoOf(file)[0], 0);
        for (int size = 0; size < file.size(); ++size)
            EXPECT_EQ(InfoOf(file.left(size))[0], -1) << tag << ", " << size;
    }
}

TEST(FileType, FollowsTheSignatureAndTheCompression)
{
    const std::pair<quint32, int> types[] = {{1, 10},      {3, 15},      {4, 15},      {6, 15},
                                             {0x3FFD, 16}, {0x4000, 15}, {0x4006, 15}, {0x400A, 15}};
    for (const auto& [compression, type] : types)
        EXPECT_EQ(TypeOf(Tiff({{259, kShort, {compression}}})), type) << compression;
    EXPECT_NE(TypeOf(Tiff({{259, kShort, {0x400B}}})), 15);
    EXPECT_EQ(TypeOf("BM"), 2);
    EXPECT_EQ(TypeOf("B"), 1);
    EXPECT_EQ(TypeOf("Neither is this an image."), 1);
    EXPECT_EQ(GETIMAGEFILETYPE("C:\\NONE.TSC"), ImageFileType::Unreadable);
    EXPECT_EQ(GETIMAGEFILETYPE("C:\\"), ImageFileType::Unreadable);
}

TEST(BitmapHeader, HasTheColorsOfItsKind)
{
    // The 16 grays are no even ramp: entry 2 is 47, where steps of 17 would give 34. The 225
    // colors are 5 reds x 9 greens x 5 blues, with blue changing fastest. The index thus picks red
    // 1 of 0 to 4, green 7 of 0 to 8 and blue 3 of 0 to 4, which are 255 * 1 / 4 = 63, 255 * 7 / 8
    // = 223 and 255 * 3 / 4 = 191.
    const std::tuple<TpcDibKind, int, unsigned, int, QRgb> kinds[] = {
        {TpcDibKind::Bilevel, 1, 2, 0, qRgb(255, 255, 255)},
        {TpcDibKind::Gray16, 4, 16, 0, qRgb(0, 0, 0)},
        {TpcDibKind::Gray16, 4, 16, 2, qRgb(47, 47, 47)},
        {TpcDibKind::Gray256, 8, 256, 200, qRgb(200, 200, 200)},
        {TpcDibKind::ColorCube, 8, 225, 45 * 1 + 5 * 7 + 3, qRgb(63, 223, 191)},
    };
    for (const auto& [kind, bits, colors, index, color] : kinds) {
        const Bitmap header(TPCBUILDBMI(10, 10, kind, TpcReduction::Automatic), std::free);
        const RgbQuad& entry = reinterpret_cast<const RgbQuad*>(header.get() + 1)[index];
        EXPECT_EQ(header->biBitCount, bits);
        EXPECT_EQ(header->biClrUsed, colors);
        EXPECT_EQ(qRgb(entry.rgbRed, entry.rgbGreen, entry.rgbBlue), color);
    }
    EXPECT_FALSE(TPCBUILDBMI(10, 10, TpcDibKind::None, TpcReduction::FullSize));
    EXPECT_FALSE(TPCBUILDBMI(10, 10, TpcDibKind{6}, TpcReduction::FullSize));
}

class Loader : public testing::Test {
protected:
    Loader() { InstallDrive(); }

    // A black image, in a file whose directory describes 16 x 8 pixels in the base code of 300 DPI.
    static void PutBlack(QSize size = {16, 8}, TpcCompression compression = Base300)
    {
        // The stream gets one byte for each block of 8 x 4 pixels, with the rows rounded up: 16 x
        // 8 gives 2 * 2 = 4. The width must be a multiple of 8.
        const int blocks = size.width() / 8 * ((size.height() + 3) / 4);
        const QByteArray stream = MakeCodecStream(size, compression, 1000, {QByteArray(blocks, 7)});
        PutFile(kImagePath,
                Tiff({{256, kShort, {16}}, {257, kShort, {8}}, {259, kShort, {0x4000}}, {273, kLong, {8, 0}}},
                     false, stream));
    }
};

TEST_F(Loader, ServesTheMainProgramsCallByName)
{
    const Module library(kImageFileLibrary);
    decltype(TPCGETFILEINFO)* getInfo = nullptr;
    decltype(LOADFILEDIBEX)* load = nullptr;
    ASSERT_TRUE(library.Bind(getInfo, "TPCGetFileInfo") && library.Bind(load, "LoadFileDIBEx"));

    PutFile(kImagePath, *EncodeImageFile(BlankPage({1700, 2200}), {Base200}));
    const Bitmap bitmap(load(kImagePath, TpcDibKind::Bilevel, TpcReduction::FullSize, 0, 0, 1700, 2200, 0),
                        std::free);
    ASSERT_TRUE(bitmap);
    // A row of 1700 bits takes 213 bytes, padded to 216, and the image size counts one row more
    // than the height.
    const BitmapInfoHeader expected{40, 1700, 2200, 1, 1, 0, 216 * 2201, 0, 0, 2, 0};
    EXPECT_EQ(std::memcmp(bitmap.get(), &expected, sizeof expected), 0);
}

TEST_F(Loader, CutsTheBoxToTheImage)
{
    PutBlack();
    // The box shrinks to what it shares with the 16 x 8 image, and one wholly outside still gives
    // a single pixel. A negative corner or an empty box is refused instead.
    EXPECT_EQ(ImageOf(Load(kImagePath, {8, 2, 100, 100})).size(), QSize(8, 6));
    EXPECT_EQ(ImageOf(Load(kImagePath, {50, 50, 100, 100})).size(), QSize(1, 1));
    for (const QRect box : {QRect(-1, 0, 8, 8), QRect(0, -1, 8, 8), QRect(0, 0, 0, 8), QRect(0, 0, 8, -8)})
        EXPECT_FALSE(Load(kImagePath, box));
    EXPECT_EQ(Decompress(TpcDibKind::Bilevel, {.x = -8}), TpcResult::BadRequest);
}

TEST_F(Loader, WritesTopDownRowsWithoutPadding)
{
    PutBlack();
    // Pixels 7 and 8 lie in different bytes, so each of the 3 rows takes 2 bytes, written whole.
    // The seventh byte must keep its 0, which rows padded to 4 bytes would overwrite.
    std::vector<std::uint8_t> rows(7);
    EXPECT_EQ(TPCDECOMPRESSFTOM(kImagePath, rows.data(), {TpcReduction::FullSize, TpcDibKind::Bilevel},
                                {.x = 7}, {.height = 3, .width = 2}, {}),
              TpcResult::Done);
    EXPECT_THAT(rows, testing::ElementsAre(255, 255, 255, 255, 255, 255, 0));
}

TEST_F(Loader, TakesTheDirectorysPartOfALargerContainer)
{
    const QImage page = TypesetPage({600, 400});
    const QByteArray file = *EncodeImageFile(page, {.rowsPerTile = 96});
    // Around an empty stream MakeTpcFile writes as many bytes as stand before the stream in the
    // encoder's file, so this cut leaves the bare stream to wrap in other directories.
    const QByteArray strip = file.sliced(MakeTpcFile({}, Deep300, {}).size());
    PutFile(kImagePath, file);
    const QImage whole = ImageOf(Load());
    ASSERT_EQ(whole.size(), page.size());

    // The rows end inside a tile, and the columns inside a byte.
    const std::pair<QSize, QImage> directories[] = {
        {{600, 250}, whole.copy(0, 0, 600, 250)},
        {{589, 400}, whole.copy(0, 0, 589, 400)},
        {{17, 1}, whole.copy(0, 0, 17, 1)},
        {{601, 400}, {}},
        {{600, 401}, {}},
    };
    // A directory may claim less than the 600 x 400 of the stream but not more: then Load fails,
    // and ImageOf gives a null image, equal to the {} of the last two cases.
    for (const auto& [size, expected] : directories) {
        PutFile(kImagePath, MakeTpcFile(size, Deep300, strip));
        EXPECT_TRUE(ImageOf(Load()) == expected) << size.width() << " x " << size.height();
    }
    // The codec refuses a box that leaves its own image.
    EXPECT_EQ(Decompress(TpcDibKind::Bilevel, {.y = 399}), TpcResult::BadRequest);
    // The file is the last one of the loop, with 400 rows in its stream. The box is 3 rows high,
    // so from 397 it ends exactly at row 400, and from 399 it would need 402.
    EXPECT_EQ(Decompress(TpcDibKind::Bilevel, {.y = 397}), TpcResult::Done);

    PutFile(kImagePath, MakeTpcFile({600, 250}, Deep300, strip));
    // The stream still holds rows 250 to 299, but the directory ends at 250, so the box of 100
    // rows comes back with 50.
    EXPECT_TRUE(ImageOf(Load(kImagePath, {16, 200, 30, 100})) == whole.copy(16, 200, 30, 50));
}

TEST_F(Loader, RefusesRowsThatDoNotSuitTheBitmap)
{
    const std::pair<TpcDibKind, TpcReduction> requests[] = {
        {TpcDibKind::Bilevel, TpcReduction::Half},
        {TpcDibKind::Gray16, TpcReduction::FullSize},
        {TpcDibKind::Gray256, TpcReduction::FullSize},
        {TpcDibKind::TrueColor, TpcReduction::FullSize},
    };
    for (const auto& [kind, reduction] : requests) {
        // WriteGroup4 below replaces the file, so each round has to put it back.
        PutBlack();
        EXPECT_FALSE(Load(kImagePath, kWholeImage, kind, reduction));
        WriteGroup4(kImagePath, BlankPage({64, 64}));
        EXPECT_FALSE(Load(kImagePath, kWholeImage, kind, reduction));
    }
}

TEST_F(Loader, GivesContinuousTonesAsZeros)
{
    using enum TpcDibKind;
    const std::pair<TpcCompression, QList<TpcDibKind>> served[] = {
        {Jpeg, {Gray256, ColorCube, TrueColor}},
        {FastGray, {Gray256}},
        {FastColor, {ColorCube, TrueColor}},
        {SuperColor, {Gray256, ColorCube, TrueColor}},
        {BaseGray, {Gray256}},
        {BaseColor, {ColorCube, TrueColor}},
    };
    for (const auto& [compression, kinds] : served) {
        PutImage(compression);
        for (const TpcDibKind kind : {Bilevel, Gray16, Gray256, ColorCube, TrueColor})
            EXPECT_EQ(Decompress(kind), kinds.contains(kind) ? TpcResult::Done : TpcResult::NoEntry);
    }

    PutImage(Jpeg, 3);
    EXPECT_FALSE(Load());
    const Bitmap bitmap = Load(kImagePath, kWholeImage, None, TpcReduction::Half);
    ASSERT_TRUE(bitmap);
    // With kind None the file's 3 samples of 8 bits lead to true color, which has no palette here,
    // so the rows start right after the header. 5 pixels take 15 bytes, padded to 16, and the size
    // again counts one row beyond the 3.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(bitmap.get() + 1), bitmap->biSizeImage),
              QByteArray(16 * 4, 0));

    PutImage(Lossless);
    EXPECT_EQ(Decompress(Gray256), TpcResult::NoLibrary);
    EXPECT_EQ(Decompress(Gray256, {}, "C:\\NONE.TSC"), TpcResult::NotTpcFile);
    PutImage(Uncompressed);
    EXPECT_FALSE(Load(kImagePath, kWholeImage, Gray256));
}

TEST_F(Loader, LoadsABitmapFileAsItIs)
{
    const QImage page = TypesetPage({301, 150});
    ASSERT_TRUE(page.save(ToNativePath(kImagePath), "BMP"));
    // The box and the kind asked for have no effect: the whole page comes back in its own depth.
    EXPECT_TRUE(ImageOf(Load(kImagePath, {5, 5, 1, 1}, TpcDibKind::TrueColor)) == page);
    PutFile(kImagePath, GetFile(kImagePath).chopped(1));
    EXPECT_FALSE(Load());
}

TEST_F(Loader, LeavesOtherFormatsToTheImageLibrary)
{
    const QImage page = TypesetPage({301, 150});
    WriteGroup4("C:\\G4.TIF", page);
    ASSERT_EQ(test::Run("tiffcp", {"-c", "packbits", ToNativePath("C:\\G4.TIF"), ToNativePath(kImagePath)})
                  .exitCode,
              0);
    EXPECT_EQ(GETIMAGEFILETYPE(kImagePath), ImageFileType{36});
    EXPECT_TRUE(ImageOf(Load(kImagePath, {5, 5, 1, 1})) == page);
}

} // namespace
} // namespace korva::test
