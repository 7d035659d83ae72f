// LOGONSEL's entry points.
#include "include/logonsel.h"

#include "companions/logonsel/id_dialogs.h"

#include <QPointer>

namespace korva {

std::int16_t SHOWIDLOGONDLG(QWidget* owner, char* id, QDialog** dialog)
{
    // The caller's pointer may be a member of the owner, which can go while the dialog runs.
    const QPointer<QWidget> liveOwner(owner);
    ChooseIdDialog chooser(owner);
    if (dialog)
        *dialog = &chooser;
    const bool chosen = chooser.exec() == QDialog::Accepted;
    if (owner && !liveOwner)
        return false;
    if (dialog)
        *dialog = nullptr;
    if (chosen)
        qstrncpy(id, chooser.ChosenId().toUtf8(), kMaxLogonIdLength + 1);
    return chosen;
}

std::int16_t SHOWIDSETUPDLG(QWidget* owner)
{
    return IdListDialog(owner).exec() == QDialog::Accepted;
}

} // namespace korva
