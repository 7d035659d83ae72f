/*
 * Finds which files named in a check file are absent and shows them in a modal dialog.
 * MissingFiles walks the sections in the order given, builds each name and asks IsPresent, and its
 * result can go straight to ShowMissingFiles. An empty result means that nothing is missing.
 */
#include "app/shell/required_files.h"

#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/desktop/dialog.h"
#include "platform/environment.h"
#include "platform/module.h"
#include "platform/task.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace korva {
namespace {

// Our own programs and libraries are on no drive, but go by their DOS names all the same.
bool IsPresent(const QString& file)
{
    // A library counts as present when Module knows its name, even with no such file on disk; a
    // name that fails here still gets the disk test below.
    if (file.endsWith(".DLL", Qt::CaseInsensitive) && Module::Exists(file))
        return true;
    return FileExists(file) ||
           (file.endsWith(".EXE", Qt::CaseInsensitive) && !Task::FindProgram(file).isEmpty());
}

class MissingFilesDlg : public Dialog {
public:
    explicit MissingFilesDlg(const QStringList& files) : Dialog("missingFiles", "Missing Files")
    {
        auto* text = new QLabel(
            "KORVA-VELMO cannot find the following files.  These files are essential and the "
            "application cannot run without them.");
        text->setWordWrap(true);
        auto* list = Named<QListWidget>("files");
        list->addItems(files);
        list->setMinimumWidth(420);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addWidget(list);
        layout->addWidget(MakeButtons(HelpContext::None, QDialogButtonBox::Ok));
    }
};

} // namespace

QStringList MissingFiles(const Profile& checkFile, const QStringList& sections)
{
    QStringList missing;
    for (const QString& section : sections) {
        const QString directory = section == "COMM Files" ? Paths().commDirectory : QString();
        for (const QString& name : checkFile.NumberedValues(section, kMaxPathLength)) {
            // Directory and name are joined without a separator, so commDirectory has to end in
            // one. A file that is listed twice is reported twice.
            if (!IsPresent(directory + name))
                missing << directory + name;
        }
    }
    return missing;
}

void ShowMissingFiles(const QStringList& files)
{
    MissingFilesDlg(files).exec();
}

} // namespace korva
