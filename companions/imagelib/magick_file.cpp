/*
 * Moves pictures between files held in memory and Bitmap by way of GraphicsMagick. ReadWithMagick
 * and WriteWithMagick each build a Call, which names the coder to the library and collects its
 * errors; the first Call in the process also sets the library up. Reading then goes from
 * BlobToImage to ToBitmap, and writing from CopyPixels to ImageToBlob. An error can be noted in
 * the Call or in the image itself, so both directions look at the two before they hand anything
 * back.
 */
#include "companions/imagelib/magick_file.h"

#include <QByteArrayList>

#include <algorithm>
#include <magick/api.h>
#include <memory>
#include <tiffio.h>

namespace korva::imagelib {
namespace {

// In the order of Coder.
constexpr const char* kCoderNames[] = {"BMP", "PCX", "DCX", "PICT", "CALS",
                                       "XBM", "XPM", "XWD", "SUN",  "JPEG"};
// Writes the form of header that every reader knows, but reads nothing.
constexpr char kBmpWriter[] = "BMP3";
// The CALS coder leaves its Group 4 data to the last two.
constexpr const char* kHelperNames[] = {kBmpWriter, "TIFF", "GROUP4RAW"};

constexpr int kJpegQuality = 90;
// A true-colour pixel takes three bytes in a Bitmap, so this is the largest picture that can still
// be held at that depth.
constexpr magick_int64_t kMostPixels = Bitmap::kMostBytes / 3;

using ImagePointer = std::unique_ptr<Image, decltype(&DestroyImageList)>;

const char* NameOf(Coder coder)
{
    // There is no bounds check here, so a value added to Coder needs its name at the same place in
    // the table.
    return kCoderNames[static_cast<int>(coder)];
}

// Some formats can wrap a file of another, which must not bring that one's coder into play.
void RemoveOtherCoders(ExceptionInfo* exception)
{
    // The names are copied before anything is unregistered, because unregistering frees the
    // entries that the array points to.
    QByteArrayList others;
    MagickInfo** coders = GetMagickInfoArray(exception);
    for (MagickInfo** coder = coders; coder && *coder; ++coder)
        others << (*coder)->name;
    // Only the array is ours to free; the entries stay with the library.
    MagickFree(coders);
    for (const char* name : kCoderNames)
        others.removeAll(name);
    for (const char* name : kHelperNames)
        others.removeAll(name);
    for (const QByteArray& name : others)
        UnregisterMagickInfo(name);
}

void Initialize(ExceptionInfo* exception)
{
    // Without this option the library would install its own signal handlers in the host process.
    InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, exception);
    SetMagickResourceLimit(ThreadsResource, 1);
    SetMagickResourceLimit(WidthResource, Bitmap::kLongestSide);
    SetMagickResourceLimit(HeightResource, Bitmap::kLongestSide);
    SetMagickResourceLimit(PixelsResource, kMostPixels);
    RemoveOtherCoders(exception);
}

// What one use of a coder needs.
class Call {
public:
    explicit Call(const char* coder)
    {
        GetExceptionInfo(&exception);
        // A static local is initialised once, by whichever Call comes first, even when several
        // threads arrive together. Errors from the set-up land in that call's exception, so its
        // Failed() reports them.
        [[maybe_unused]] static const bool initialized = (Initialize(&exception), true);
        info = CloneImageInfo(nullptr);
        qstrncpy(info->magick, coder, sizeof info->magick);
        // The prefix form of a file name, such as PCX:image, names the coder a second time, beside
        // the magick field.
        qsnprintf(info->filename, sizeof info->filename, "%s:image", info->magick);
    }

    ~Call()
    {
        DestroyImageInfo(info);
        DestroyExceptionInfo(&exception);
        // The handlers belong to the whole process, so calls have to end in the reverse order of
        // their start for the right ones to come back.
        TIFFSetErrorHandler(tiffErrors_);
        TIFFSetWarningHandler(tiffWarnings_);
    }

    Q_DISABLE_COPY_MOVE(Call)

    bool Failed() const { return exception.severity >= ErrorException; }

    ImageInfo* info;
    ExceptionInfo exception;

private:
    // The TIFF coder would leave its handlers, which refer to this call, to every other user of libtiff.
    TIFFErrorHandler tiffErrors_ = TIFFSetErrorHandler(nullptr);
    // Member initialisers run before the constructor's body, so both handlers are saved before the
    // library is first touched.
    TIFFErrorHandler tiffWarnings_ = TIFFSetWarningHandler(nullptr);
};

// In this library opacity counts transparency: 0 is opaque and the maximum is clear. A level of
// 100 with a transparency of 51 becomes 100 + 155 * 51 / 255 = 131, and a clear pixel becomes 255.
// Without the matte flag the opacity is ignored.
QRgb OnWhitePaper(const Image& image, const PixelPacket& pixel)
{
    const int transparency = image.matte ? ScaleQuantumToChar(pixel.opacity) : 0;
    const auto level = [&](Quantum part) {
        const int opaque = ScaleQuantumToChar(part);
        return opaque + (255 - opaque) * transparency / 255;
    };
    return qRgb(level(pixel.red), level(pixel.green), level(pixel.blue));
}

PixelPacket ToPacket(QRgb color)
{
    // Zeroing the packet also sets the opacity to 0, which means opaque.
    PixelPacket pixel{};
    pixel.red = ScaleCharToQuantum(qRed(color));
    pixel.green = ScaleCharToQuantum(qGreen(color));
    pixel.blue = ScaleCharToQuantum(qBlue(color));
    return pixel;
}

// Gives pixels per inch. Any unit but the centimetre, an undefined one included, is taken as the
// inch.
QSizeF ResolutionOf(const Image& image)
{
    const double scale = image.units == PixelsPerCentimeterResolution ? kCentimetersPerInch : 1;
    return {image.x_resolution * scale, image.y_resolution * scale};
}

std::optional<Bitmap> ToBitmap(const Image& image, ExceptionInfo* exception)
{
    const int depth = image.storage_class == PseudoClass ? DepthFor(image.colors) : kTrueColorDepth;
    auto bitmap = Bitmap::Create(static_cast<qint64>(image.columns), static_cast<qint64>(image.rows), depth);
    if (!bitmap)
        return std::nullopt;
    bitmap->SetResolution(ResolutionOf(image));
    // Asked of the bitmap and not of the storage class, so a depth without a colour table takes
    // the colours of the pixels instead.
    const bool indexed = bitmap->Colors() != 0;
    for (int index = 0; indexed && index < static_cast<int>(image.colors); ++index)
        bitmap->SetColor(index, OnWhitePaper(image, image.colormap[index]));
    for (int y = 0; y < bitmap->Height(); ++y) {
        const PixelPacket* pixels = AcquireImagePixels(&image, 0, y, image.columns, 1, exception);
        if (!pixels)
            return std::nullopt;
        // The indexes belong to the row acquired last, so this has to follow AcquireImagePixels.
        const IndexPacket* indexes = AccessImmutableIndexes(&image);
        for (int x = 0; x < bitmap->Width(); ++x)
            bitmap->SetValue(x, y, indexed ? indexes[x] : OnWhitePaper(image, pixels[x]));
    }
    return bitmap;
}

bool CopyPixels(const Bitmap& bitmap, Image& image)
{
    const bool indexed = bitmap.Colors() != 0;
    // This also makes the image a palette image, without which there would be no indexes to write
    // below.
    if (indexed && !AllocateImageColormap(&image, bitmap.Colors()))
        return false;
    for (int index = 0; index < bitmap.Colors(); ++index)
        image.colormap[index] = ToPacket(bitmap.Color(index));
    for (int y = 0; y < bitmap.Height(); ++y) {
        PixelPacket* pixels = SetImagePixels(&image, 0, y, image.columns, 1);
        if (!pixels)
            return false;
        IndexPacket* indexes = AccessMutableIndexes(&image);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const uint value = bitmap.Value(x, y);
            // The colour and the index are both set, so the two accounts of a pixel agree
            // whichever a coder reads.
            pixels[x] = indexed ? image.colormap[value] : ToPacket(value);
            if (indexed)
                indexes[x] = value;
        }
        // Stores the row in the image; the next SetImagePixels may reuse the same memory.
        if (!SyncImagePixels(&image))
            return false;
    }
    // The coders choose their depth by these.
    image.is_monochrome = bitmap.IsBlackAndWhite();
    image.is_grayscale = bitmap.IsGray();
    return true;
}

} // namespace

std::optional<Bitmap> ReadWithMagick(const QByteArray& file, Coder coder)
{
    Call call(NameOf(coder));
    // One scene is enough, as the first page is all that is returned.
    call.info->subrange = 1;
    const ImagePointer image(BlobToImage(call.info, file.data(), file.size(), &call.exception),
                             DestroyImageList);
    // The library can return a partly decoded image along with an error, and such an image is
    // refused. Warnings lie below ErrorException and pass.
    if (!image || call.Failed() || image->exception.severity >= ErrorException)
        return std::nullopt;
    // JPEG files may hold CMYK, for instance, whose channels would otherwise be taken for red,
    // green and blue.
    if (!IsRGBColorspace(image->colorspace) && !TransformColorspace(image.get(), RGBColorspace))
        return std::nullopt;
    const std::optional<Bitmap> bitmap = ToBitmap(*image, &call.exception);
    // These two coders give true colour whatever the file holds.
    return bitmap && (coder == Coder::Pict || coder == Coder::Cals) ? bitmap->Reduced() : bitmap;
}

std::optional<QByteArray> WriteWithMagick(const Bitmap& bitmap, Coder coder)
{
    // The PICT coder packs rows of fewer than eight bytes, which the format stores plainly. True colour
    // takes four bytes a pixel.
    constexpr int kShortestPackedRow = 8;
    // An indexed bitmap 5 pixels wide has rows of 5 bytes, so it is promoted and written with 20.
    // One that is 1 pixel wide reaches only 4 after promotion and gives nothing. The recursion
    // goes one level deep.
    if (coder == Coder::Pict && bitmap.Width() * (bitmap.Colors() != 0 ? 1 : 4) < kShortestPackedRow)
        return bitmap.Colors() != 0 ? WriteWithMagick(*bitmap.Promoted(kTrueColorDepth), coder)
                                    : std::nullopt;

    // Declared before the image and the blob, so it is destroyed after them.
    Call call(coder == Coder::Bmp ? kBmpWriter : NameOf(coder));
    call.info->quality = kJpegQuality;
    if (coder == Coder::Bmp)
        call.info->compression = NoCompression;
    // CloneString makes a copy that belongs to info and is freed with it, so the temporary may go.
    // Only the horizontal resolution is passed on.
    if (coder == Coder::Cals && !bitmap.Resolution().isEmpty())
        CloneString(&call.info->density, QByteArray::number(bitmap.Resolution().width()));

    const ImagePointer image(AllocateImage(call.info), DestroyImageList);
    if (!image)
        return std::nullopt;
    // The size has to be known before CopyPixels, which takes the length of its rows from the
    // image.
    image->columns = bitmap.Width();
    image->rows = bitmap.Height();
    image->depth = 8;
    image->units = PixelsPerInchResolution;
    image->x_resolution = bitmap.Resolution().width();
    image->y_resolution = bitmap.Resolution().height();
    if (!CopyPixels(bitmap, *image))
        return std::nullopt;

    std::size_t size = 0;
    // The library allocated this memory, so its own function has to free it; the returned array is
    // a copy.
    const std::unique_ptr<void, decltype(&MagickFree)> blob(
        ImageToBlob(call.info, image.get(), &size, &call.exception), MagickFree);
    if (!blob || call.Failed() || image->exception.severity >= ErrorException)
        return std::nullopt;
    return QByteArray(static_cast<const char*>(blob.get()), static_cast<qsizetype>(size));
}

} // namespace korva::imagelib
