#include "platform/module.h"

#include "platform/installation.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace korva {
namespace {

QString LibraryPath(QString name)
{
    return InstalledLibrary("lib" + QFileInfo(name.replace('\\', '/').trimmed()).baseName().toLower() +
                            ".so");
}

} // namespace

Module::Module(const QString& name)
{
    if (!Exists(name)) {
        error_ = Error::FileNotFound;
        return;
    }
    // The code stays mapped after its release: Qt may still hold queued calls and events that point into it.
    handle_.reset(dlopen(QFile::encodeName(LibraryPath(name)), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!handle_) {
        qWarning("%s", dlerror());
        error_ = Error::InvalidFile;
    }
}

bool Module::Exists(const QString& name)
{
    return QFileInfo::exists(LibraryPath(name));
}

void* Module::Find(const char* name) const
{
    if (!handle_)
        return nullptr;
    void* entry = dlsym(handle_.get(), name);
    return entry ? entry : dlsym(handle_.get(), QByteArray(name).toUpper());
}

void Module::Release::operator()(void* handle) const
{
    dlclose(handle);
}

} // namespace korva
