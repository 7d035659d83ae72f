// Reads back what the installed PDF printer has printed, with outside tools.
#pragma once

#include <QStringList>

namespace korva::test {

// The native paths of the jobs, oldest first.
QStringList Printouts();

// The text of each page of a PDF, in its layout.
QStringList PdfPages(const QString& nativePath);

} // namespace korva::test
