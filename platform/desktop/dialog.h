// What all our dialogs share: their place, their standard buttons and a safe end when their owner goes.
#pragma once

#include "platform/desktop/help.h"

#include <QDialog>
#include <QDialogButtonBox>

namespace korva {

// May live on the stack: the owner is not its parent object and never deletes it. When the owner goes while
// the dialog runs, exec() returns Rejected, so a caller holds its own window by QPointer across the call.
class Dialog : public QDialog {
    Q_OBJECT

public:
    // Without an owner it belongs to the open modal dialog, else to the main window.
    Dialog(const QString& name, const QString& title, QWidget* owner = nullptr);

    void setVisible(bool visible) override;

    // Ends every open dialog of the owner and of its dialogs as Rejected, asking none of them.
    static void EndAllOf(const QWidget* owner);

protected:
    // Wired to accept() and reject(), and named "ok", "cancel" and so on. With a context there is also a Help
    // button that opens it, as F1 does.
    QDialogButtonBox* MakeButtons(HelpContext helpContext = HelpContext::None,
                                  QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok |
                                                                              QDialogButtonBox::Cancel);

    // Where the dialog first opens: over the main window, unless overridden.
    virtual void Place();
};

// Makes any Qt dialog (a message box, a file dialog) that has no parent belong to `owner` as a Dialog does.
void SetOwner(QDialog& dialog, QWidget* owner);

// A new widget with the object name by which tests and options-off lists find it.
template <typename Widget, typename... Arguments>
Widget* Named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

} // namespace korva
