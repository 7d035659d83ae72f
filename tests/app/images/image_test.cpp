/*
 * Takes images through decoding, saving, conversion and release on a sandboxed drive, and checks
 * the files left behind as well as the error codes. An image must be decompressed before its
 * pixels can be converted or copied; once released, it can still be copied as a file. Further
 * tests cover the list that limits how many images stay decoded, the numbered directories for new
 * images, and the stored default format.
 */
#include "app/images/image.h"

#include "app/images/decoded_list.h"
#include "app/images/image_directory.h"
#include "app/images/image_errors.h"
#include "app/images/image_preferences.h"
#include "app/support/path_names.h"
#include "tests/app/images/image_testing.h"
#include "tests/sandbox/full_disk.h"

#include <QClipboard>

namespace korva::test {
namespace {

using enum CImage::FileKind;
using testing::ElementsAre;

const SaveFormat& kGroup4 = ImageFormatTable[0];
const SaveFormat& kBmp = ImageFormatTable[5];

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Rotation belongs to the view alone: every saved file keeps the scanned size, while the image's
// own pixels come back with width and height exchanged.
TEST(Image, IsSavedAsScannedInEveryFormatAndReadBack)
{
    CImage image(1, "", PutPicture("C:\\A.BMP"), Permanent);
    ASSERT_EQ(image.Decompress(), ImageError::None);
    image.SetRotation(Rotation::Quarter);
    for (const SaveFormat& format : ImageFormatTable) {
        SCOPED_TRACE(format.name);
        const auto [error, path] = image.SaveAs(QString("C:\\B.") + format.extension, format);
        ASSERT_EQ(error, ImageError::None);
        const DecodedImage saved = DecodedImage::FromFile(path);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved.Size(), Picture().size());
        const QImage pixels = saved.Part(Picture().rect());
        // One dark and one light spot are compared with bounds instead of exact values, and show
        // that the picture is neither inverted nor turned.
        EXPECT_LT(qGray(pixels.pixel(60, 35)), 30);
        EXPECT_GT(qGray(pixels.pixel(240, 165)), 225);
    }
    EXPECT_EQ(image.Pixels().Size(), Picture().size().transposed());
}

TEST(Image, CopiesExactlyTheSelectedPixelsAtEveryDepth)
{
    PutPicture("C:\\24.BMP", Picture(QImage::Format_RGB32, Qt::red));
    PutPicture("C:\\1.BMP");
    // Nine shades of blue are laid over the picture so that it needs more than two colours but at
    // most 16, which yields a bitmap of 4 bits per pixel.
    test::Run("convert", {ToNativePath("C:\\24.BMP"), "-type", "Palette", "-colors", "9", "(", "-size", "9x1",
                          "gradient:blue", ")", "-composite", "-colors", "16", "-compress", "none",
                          "BMP3:" + ToNativePath("C:\\4.BMP")});
    // Byte 28 of a BMP file holds the bits per pixel; the test is worthless at 4 bits if the tool
    // chose another depth.
    ASSERT_EQ(GetFile("C:\\4.BMP").at(28), 4);
    for (const QString path : {"C:\\1.BMP", "C:\\4.BMP", "C:\\24.BMP"}) {
        CImage image(1, "", path, Permanent);
        ASSERT_EQ(image.Decompress(), ImageError::None);
        // Starts and ends inside a byte at low depths: at 4 bits, column 33 begins at bit 132,
        // half way through byte 16.
        const QRect selection(33, 15, 41, 20);
        ASSERT_TRUE(image.CopyToClipboard(selection));
        // Both sides are brought to one format, since QImage treats images of different formats as
        // unequal.
        EXPECT_EQ(Rgb(QApplication::clipboard()->image()), Rgb(QImage(ToNativePath(path))).copy(selection))
            << qPrintable(path);
    }
}

TEST(Image, LosesNothingWhenASaveFails)
{
    CImage image(1, "", PutPicture("C:\\A.BMP"), Permanent);
    const QByteArray before = GetFile("C:\\A.BMP");
    ASSERT_EQ(image.Decompress(), ImageError::None);
    {
        // The inner block ends the shortage, so that the copy further down has room again.
        const FullDisk full(100);
        EXPECT_EQ(image.SaveAs("C:\\A.BMP", kBmp).error, ImageError::DiskFull);
        EXPECT_EQ(image.ConvertToFormat(kGroup4), ImageError::DiskFull);
    }
    EXPECT_FALSE(image.IsSaved());
    EXPECT_EQ(GetFile("C:\\A.BMP"), before);
    // A single file means that the failed attempts left no partial or temporary one.
    EXPECT_EQ(FilesUnder("C:\\").size(), 1);

    // Without its pixels it can still be copied as it is.
    image.Release();
    // Without pixels nothing can be encoded, so the file is copied unchanged and gets the
    // extension of its real format, not the one asked for.
    EXPECT_EQ(image.SaveAs("C:\\B.TIF", kGroup4).path, "C:\\B.BMP");
    EXPECT_EQ(GetFile("C:\\B.BMP"), before);
}

// The colour image cannot be stored as Group 4 and becomes a PCX that replaces its TIF. The inner
// block ends before the files are listed, because a work image that was never saved takes its file
// with it when destroyed.
TEST(Image, IsConvertedInPlaceOrElseToPcx)
{
    {
        CImage bilevel(1, "", PutPicture("C:\\A.TIF"), Work);
        CImage color(2, "", PutPicture("C:\\B.TIF", Picture(QImage::Format_RGB32, Qt::red)), Work);
        const CImage unsaved(3, "", PutPicture("C:\\C.TIF"), Work);
        for (CImage* image : {&bilevel, &color}) {
            ASSERT_EQ(image->Decompress(), ImageError::None);
            EXPECT_EQ(image->ConvertToFormat(kGroup4), ImageError::None);
            // Dropping the pixels forces the next call to decode the converted file.
            image->Release();
            EXPECT_EQ(image->Decompress(), ImageError::None);
        }
        EXPECT_EQ(color.SaveAs("C:\\D.TIF", kGroup4).error, ImageError::DepthNotStorable);
    }
    const QStringList files = FilesUnder("C:\\");
    ASSERT_THAT(files, ElementsAre(Has("A.TIF"), Has("B.PCX")));
    EXPECT_EQ(Identify(files[0]), "TIFF 300x200");
    EXPECT_EQ(Identify(files[1]), "PCX 300x200");
}

TEST(Image, IsNotDecodedFromAFileThatHasChanged)
{
    CImage image(1, "", PutPicture("C:\\A.BMP"), Permanent);
    QFile file(ToNativePath("C:\\A.BMP"));
    // Only the time stamp changes, by a day; the contents stay as they were.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::currentDateTime().addDays(1), QFile::FileModificationTime));
    EXPECT_EQ(image.Decompress(), kFileModified);
    file.remove();
    EXPECT_EQ(image.Decompress(), ImageError::FileNotFound);
}

TEST(DecodedList, ReleasesTheLeastRecentlyUsedButNeverTheActiveImage)
{
    PutPicture("C:\\A.BMP");
    CImage images[] = {
        {1, "", "C:\\A.BMP", Permanent}, {2, "", "C:\\A.BMP", Permanent}, {3, "", "C:\\A.BMP", Permanent}};
    DecodedList list;
    const auto use = [&](int number, int active) {
        images[number - 1].Decompress();
        // At most two images may stay decoded.
        list.TouchDecompressed(images[number - 1], 2, active);
        QString decoded;
        for (const CImage& image : images)
            decoded += image.IsDecoded() ? QString::number(image.Number()) : "";
        return decoded;
    };
    use(1, 1);
    use(2, 2);
    EXPECT_EQ(use(1, 3), "12");
    EXPECT_EQ(use(3, 3), "13");
    // Image 1 was used longest ago but is active, so 3 has to go instead.
    EXPECT_EQ(use(2, 1), "12");
}

TEST(ImageDirectory, CountsOnPastAThousandAndLeavesNothingEmpty)
{
    Paths().imagesDirectory = "C:\\PICS\\";
    {
        ImageDirectory first;
        ASSERT_TRUE(first.Ensure());
        EXPECT_EQ(first.Path(),
                  "C:\\PICS\\" + QLocale::c().toString(QDate::currentDate(), "dddMMMdd") + "\\Dir001\\");
    }
    // The destructor takes away the unused numbered directory and the dated one above it.
    EXPECT_TRUE(QDir(ToNativePath("C:\\PICS")).isEmpty());

    ImageDirectory first;
    ImageDirectory next;
    ASSERT_TRUE(first.Ensure());
    // Numbers are compared as numbers and in either case of letters, so 1000 follows 999;
    // "Dir5000.old" does not count. The next directory is therefore 1001.
    for (const char* name : {"..\\Dir999\\X", "..\\DIR1000\\X", "..\\Dir5000.old\\X"})
        PutFile(first.Path() + name, "x");
    ASSERT_TRUE(next.Ensure());
    EXPECT_THAT(next.FileFor(7, "tsc"), Has("\\DIR1001\\IMAGE007.TSC"));

    // A plain file stands where the directory should be, so nothing can be created below it.
    PutFile("C:\\FILE", "x");
    Paths().imagesDirectory = "C:\\FILE\\";
    EXPECT_FALSE(next.Ensure());
    EXPECT_THAT(MessageLines(), Has("could not be created"));
}

TEST(ImagePreferences, TakeAnUnknownFormatForTheFirst)
{
    Paths().imagePreferences = "C:\\IMAGE.INI";
    // 17 is the last valid index; the one after it and a negative one both fall back to 0.
    for (const auto& [stored, used] : {std::pair{17, 17}, {18, 0}, {-1, 0}}) {
        ImageIni().WriteInt("Image Preferences", "DefaultFormat", stored);
        ReadImagePreferences();
        EXPECT_EQ(ImagePrefs().DefaultFormat, used);
    }
}

} // namespace
} // namespace korva::test
