// make_sheet DRAWING TABLES SHEET: renders an SVG drawing as a scanner would, and encodes it as a host image
// file.
#include "tools/encoder/image_encoder.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr QSize kLetterAt300Dpi(2550, 3300);

QImage Scan(QSvgRenderer& drawing)
{
    QImage page(kLetterAt300Dpi, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    drawing.render(&painter);
    return page;
}

bool Write(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.write(contents) == contents.size() && file.commit();
}

int Fail(const QString& reason)
{
    std::fprintf(stderr, "make_sheet: %s\n", qPrintable(reason));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need an application object, and a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() != 3)
        return Fail("the arguments are DRAWING TABLES SHEET");

    QSvgRenderer drawing(arguments[0]);
    if (!drawing.isValid())
        return Fail("cannot read " + arguments[0]);
    const auto sheet = korva::EncodeImageFile(Scan(drawing), {.tableDirectory = arguments[1]});
    if (!sheet)
        return Fail("cannot encode with the tables in " + arguments[1]);
    return Write(arguments[2], *sheet) ? EXIT_SUCCESS : Fail("cannot write " + arguments[2]);
}
