/*
 * Gives a document a numbered directory of its own for its images, inside one named after the day.
 * Ensure keeps the present directory while it is usable and otherwise has CreateImageDirectory
 * make the next one; RemoveIfEmpty takes it away again. path_ is set only once a directory has
 * been made, and ends in a backslash because FileFor appends the file name directly.
 */
#include "app/images/image_directory.h"

#include "app/images/path_case.h"
#include "app/support/debug_log.h"
#include "app/support/message_lines.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/drives.h"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <cerrno>

namespace korva {
namespace {

constexpr QLatin1StringView kDocumentPrefix("Dir");

QString DayDirectoryName()
{
    constexpr int kDaysInWeek = 7;
    const QDate today = QDate::currentDate();
    // Qt numbers the days from Monday as 1 to Sunday as 7, so the remainder puts Sunday at 0 and
    // the list of names must begin with it. Monday 5 January takes entries 1 and 0 and gives
    // MonJan05.
    return Format("%s%s%02d", LoadText(Text::DayNames).split(',').at(today.dayOfWeek() % kDaysInWeek),
                  LoadText(Text::MonthNames).split(',').at(today.month() - 1), today.day());
}

qint64 HighestDocumentNumber(const QString& day)
{
    int highest = 0;
    for (const QString& name :
         QDir(ToNativePath(day)).entryList({kDocumentPrefix + QString("*")}, QDir::Dirs)) {
        // Names with a dot are passed over. Dir001 and Dir007 give 7; with no match the result is
        // 0, so numbering starts at 1.
        if (!name.contains('.'))
            highest = std::max(highest, LeadingNumber(name.mid(kDocumentPrefix.size())));
    }
    return highest;
}

} // namespace

QString ImageDirectory::FileFor(int imageNumber, const QString& extension) const
{
    return UpperCasePath(path_) + Format("IMAGE%03d.%s", imageNumber, extension.toUpper());
}

bool ImageDirectory::Ensure()
{
    // A directory outside the images path now in the settings is given up for a new one, even if
    // it still exists.
    const bool usable = !path_.isEmpty() && path_.startsWith(Paths().imagesDirectory, Qt::CaseInsensitive) &&
                        IsExistingDirectory(path_);
    return usable || CreateImageDirectory();
}

void ImageDirectory::RemoveIfEmpty()
{
    // rmdir refuses a directory that holds anything, so it is itself the test for emptiness, for
    // the day's directory below as well.
    if (path_.isEmpty() || !QDir().rmdir(ToNativePath(path_)))
        return;
    QDir().rmdir(ToNativePath(JoinPath(path_, "..")));
    path_.clear();
}

bool ImageDirectory::CreateImageDirectory()
{
    const QString day = JoinPath(Paths().imagesDirectory, DayDirectoryName());
    QString attempt = day;
    if (CreateDirectoryPath(day)) {
        // Another client may be taking the same number at this moment.
        qint64 number = HighestDocumentNumber(day);
        do {
            attempt = JoinPath(day, kDocumentPrefix + Format("%03d", ++number));
            // Making the directory is what claims the number. If it is already there, the loop
            // tries the next one; any other error ends it.
            if (QDir().mkdir(ToNativePath(attempt))) {
                path_ = WithBackslash(attempt);
                return true;
            }
        } while (errno == EEXIST);
    }
    // Kept before the calls below, which could change errno.
    const int cause = errno;
    NoteForImageDebug(Format("Error errno=%d while creating new Directory: %s", cause, attempt));
    AddMessageLineById(Text::DirectoryNotCreated, attempt);
    return false;
}

} // namespace korva
