/*
 * Copies a file block by block into a QSaveFile, which collects the data in a temporary file and
 * puts it in place of the target on commit(). An early return therefore drops the partial copy and
 * leaves an existing target as it was.
 */
#include "app/support/file_copy.h"

#include "app/support/path_names.h"
#include "platform/drives.h"

#include <QFile>
#include <QSaveFile>

namespace korva {

FileError CopyFileContents(const QString& source, const QString& target)
{
    constexpr qint64 kBlockSize = 64 * 1024;

    if (!FileExists(source) || !IsExistingDirectory(JoinPath(target, "..")))
        return FileError::NotFound;
    QFile input(ToNativePath(source));
    QSaveFile output(ToNativePath(target));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileError::Other;

    while (!input.atEnd()) {
        const QByteArray block = input.read(kBlockSize);
        // Before the end of the file an empty block means that the read failed; going on would
        // loop without progress.
        if (block.isEmpty())
            return FileError::Other;
        if (output.write(block) != block.size())
            return FileError::DiskFull;
    }
    if (output.commit())
        return FileError::None;
    return output.error() == QFileDevice::ResourceError ? FileError::DiskFull : FileError::Other;
}

} // namespace korva
