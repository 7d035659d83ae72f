#include "platform/installation.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace korva {
namespace {

// Asks where this library lies, not where the program does: any process may load our libraries.
const QString& LibraryDirectory()
{
    static const QString directory = [] {
        Dl_info self{};
        dladdr(reinterpret_cast<void*>(&LibraryDirectory), &self);
        return QFileInfo(QFile::decodeName(self.dli_fname)).canonicalPath();
    }();
    return directory;
}

} // namespace

QString InstalledProgram(const QString& name)
{
    return QDir::cleanPath(LibraryDirectory() + "/../../bin/" + name);
}

QString InstalledLibrary(const QString& fileName)
{
    return LibraryDirectory() + '/' + fileName;
}

QString InstalledData(const QString& relativePath)
{
    return QDir::cleanPath(LibraryDirectory() + "/../../share/korva/" + relativePath);
}

} // namespace korva
