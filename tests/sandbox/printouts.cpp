/*
 * Lists the print directory as native paths, and gives the text of a PDF page by page through
 * pdftotext.
 */
#include "tests/sandbox/printouts.h"

#include "platform/drives.h"
#include "tests/sandbox/sandbox.h"

#include <QDir>

namespace korva::test {

QStringList Printouts()
{
    const QDir directory(ToNativePath("C:\\KORVA\\PRINT"));
    QStringList paths;
    // Sorted by name, so job00001 comes before job00002 and tests can go by index.
    for (const QString& name : directory.entryList(QDir::Files, QDir::Name))
        paths << directory.filePath(name);
    return paths;
}

QStringList PdfPages(const QString& nativePath)
{
    QStringList pages = QString(Run("pdftotext", {"-layout", nativePath, "-"}).output).split('\f');
    // Each page ends in a form feed, so two pages split into three parts, the last one empty.
    pages.removeLast();
    return pages;
}

} // namespace korva::test
