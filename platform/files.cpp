#include "platform/files.h"

#include "platform/drives.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace korva {
namespace {

int OpenForWriting(const QString& dosPath, int flags)
{
    constexpr mode_t kAsUmaskAllows = 0666;
    return open(QFile::encodeName(ToNativePath(dosPath)), O_WRONLY | O_CREAT | O_CLOEXEC | flags,
                kAsUmaskAllows);
}

bool WriteAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

std::optional<QByteArray> ReadFile(const QString& dosPath)
{
    const QString path = ToNativePath(dosPath);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return contents;
}

bool ReplaceFile(const QString& dosPath, const QByteArray& contents)
{
    const QString path = ToNativePath(dosPath);
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    if (isNew)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(contents) == contents.size() && file.flush() && file.commit();
}

bool AppendToFile(const QString& dosPath, QByteArrayView bytes)
{
    const int descriptor = OpenForWriting(dosPath, O_APPEND);
    if (descriptor < 0)
        return false;
    const off_t sizeBefore = lseek(descriptor, 0, SEEK_END);
    const bool written = WriteAll(descriptor, bytes);
    if (close(descriptor) == 0 && written)
        return true;
    if (sizeBefore >= 0)
        QFile::resize(ToNativePath(dosPath), sizeBefore);
    return false;
}

bool TruncateFile(const QString& dosPath)
{
    const int descriptor = OpenForWriting(dosPath, O_TRUNC);
    return descriptor >= 0 && close(descriptor) == 0;
}

bool RemoveFile(const QString& dosPath)
{
    return unlink(QFile::encodeName(ToNativePath(dosPath))) == 0;
}

} // namespace korva
