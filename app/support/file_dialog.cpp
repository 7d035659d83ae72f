/*
 * Runs a file dialog whose sidebar lists the available drives, and gives the result as a DOS path.
 * The constructor turns the FileChoice into dialog settings, accept() holds the dialog open while
 * the chosen file has no DOS path, and ChooseFile() reads that path once the dialog has ended.
 */
#include "app/support/file_dialog.h"

#include "app/support/messages.h"
#include "app/support/path_names.h"
#include "platform/desktop/dialog.h"
#include "platform/desktop/help.h"
#include "platform/drives.h"

#include <QFileDialog>
#include <QUrl>

namespace korva {
namespace {

class DriveFileDialog : public QFileDialog {
public:
    explicit DriveFileDialog(const FileChoice& choice)
    {
        setObjectName("fileDialog");
        setWindowTitle(choice.title);
        // Qt's own dialog is required here: the sidebar and the button box looked up for Help are
        // parts of it.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setFileMode(choice.mode == FileChoice::Mode::Existing ? ExistingFile : AnyFile);
        setAcceptMode(choice.mode == FileChoice::Mode::Save ? AcceptSave : AcceptOpen);
        // Qt takes "*.*" literally, as a name with a period in it, so "All files (*.*)" becomes
        // "All files (*)" to include names without one.
        setNameFilters(QStringList(choice.filters).replaceInStrings("(*.*)", "(*)"));
        setDirectory(
            ToNativePath(IsExistingDirectory(choice.directory) ? choice.directory : kProgramDirectory));
        if (!choice.name.isEmpty())
            selectFile(choice.name);

        QList<QUrl> roots;
        for (const QChar letter : AvailableDrives())
            roots << QUrl::fromLocalFile(DriveRoot(letter));
        setSidebarUrls(roots);

        if (const HelpContext context = choice.helpContext; context != HelpContext::None) {
            auto* buttons = findChild<QDialogButtonBox*>();
            buttons->addButton("&Help", QDialogButtonBox::HelpRole);
            connect(buttons, &QDialogButtonBox::helpRequested, this, [context] { ShowHelpTopic(context); });
        }
    }

    QString DosPath() const { return ToDosPath(selectedFiles().value(0)); }

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        // A directory is let through even without a DOS path, because QFileDialog then opens it
        // instead of finishing.
        if (DosPath().isEmpty() && !QFileInfo(chosen).isDir())
            ShowMessageWithText(Text::NotOnAnyDrive, chosen, this);
        else
            QFileDialog::accept();
    }
};

} // namespace

QString ChooseFile(const FileChoice& choice, QWidget* owner)
{
    DriveFileDialog dialog(choice);
    SetOwner(dialog, owner);
    return dialog.exec() == QDialog::Accepted ? dialog.DosPath() : QString();
}

} // namespace korva
