// What the tests of images share: pictures to open, and a look at windows, files and messages.
#pragma once

#include "platform/drives.h"
#include "tests/app/client_fixture/client.h"

#include <QDirIterator>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QPainter>

namespace korva::test {

// White, with a mark in its upper left quarter.
inline QImage Picture(QImage::Format format = QImage::Format_Mono, QColor mark = Qt::black)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(35, 20, 50, 30, mark);
    return picture.convertToFormat(format, Qt::ThresholdDither);
}

inline QString PutPicture(const QString& path, const QImage& picture = Picture())
{
    PutFile(path, {});
    EXPECT_TRUE(picture.save(ToNativePath(path), "BMP"));
    return path;
}

// As an outside program reads the file.
inline QString Identify(const QString& nativePath)
{
    return Run("identify", {"-format", "%m %wx%h", nativePath}).output;
}

// The native paths of the files below the directory, in order.
inline QStringList FilesUnder(const QString& directory)
{
    QStringList files;
    for (QDirIterator entry(ToNativePath(directory), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
         entry.hasNext();)
        files << entry.next();
    files.sort();
    return files;
}

// Of those below the images directory, as in "Dir001/IMAGE001.TSC".
inline QStringList ImageFiles()
{
    QStringList names = FilesUnder(Paths().imagesDirectory);
    for (QString& name : names)
        name = name.section('/', -2);
    return names;
}

// The names of the image windows, as in "image1 image3".
inline QString ImageWindows(Client& client)
{
    QStringList names;
    for (const QMdiSubWindow* window : client.Frame().MdiArea().subWindowList()) {
        if (window->inherits("korva::CImageWnd"))
            names << window->objectName();
    }
    names.sort();
    return names.join(' ');
}

inline QString ActiveWindow(Client& client)
{
    const QMdiSubWindow* window = client.Frame().MdiArea().currentSubWindow();
    return window ? window->objectName() : QString();
}

// The action of a user who clicks those buttons.
inline auto Clicking(const QStringList& buttons)
{
    return [buttons](QDialog& dialog) {
        for (const QString& button : buttons)
            Click(dialog, button);
    };
}

} // namespace korva::test
