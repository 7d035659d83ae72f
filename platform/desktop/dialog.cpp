/*
 * Ties dialogs to owners, places them when first shown, and ends them together with their owner.
 * SetOwner attaches an Ownership, which listens for the owner's destruction and filters the
 * dialog's show and hide events. EndAllOf finds these objects through the top-level windows and
 * ends them; End in turn calls EndAllOf for its own dialog, so a chain closes from the innermost
 * dialog outwards.
 */
#include "platform/desktop/dialog.h"

#include "platform/desktop/help.h"
#include "platform/desktop/placement.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace korva {
namespace {

// Ties a dialog to its owner. It is a child of the dialog.
class Ownership : public QObject {
    Q_OBJECT

public:
    Ownership(QDialog& dialog, QWidget& owner) : QObject(&dialog), dialog_(dialog), owner_(&owner)
    {
        connect(&owner, &QObject::destroyed, this, &Ownership::End);
        dialog.installEventFilter(this);
    }

    bool IsOwnedBy(const QWidget* widget) const
    {
        // The owner may be a widget inside the window asked about, so ancestors count too.
        return owner_ && (owner_ == widget || widget->isAncestorOf(owner_));
    }

    void End()
    {
        Dialog::EndAllOf(&dialog_);
        // The qualified call passes over an override of done, so a subclass cannot refuse.
        if (dialog_.isVisible())
            dialog_.QDialog::done(QDialog::Rejected);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window manager keeps a transient window above its owner, and off the task bar.
        if (event->type() == QEvent::Show && owner_ && owner_->isVisible() && dialog_.windowHandle())
            dialog_.windowHandle()->setTransientParent(owner_->window()->windowHandle());
        // A spontaneous hide comes from the window system, as when minimising, and does not mean
        // that the dialog has ended.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            HandBackKeyboard();
        return false;
    }

private:
    // A dialog that ends just after a box of its own goes while the window manager is giving it the keyboard,
    // and then no window gets it.
    void HandBackKeyboard() const
    {
        if (dialog_.isModal() && !dialog_.isActiveWindow() && owner_ && owner_->isVisible() &&
            QGuiApplication::applicationState() == Qt::ApplicationActive)
            owner_->activateWindow();
    }

    QDialog& dialog_;
    // Already null when End runs because the owner was destroyed.
    QPointer<QWidget> owner_;
};

} // namespace

Dialog::Dialog(const QString& name, const QString& title, QWidget* owner)
{
    setObjectName(name);
    setWindowTitle(title);
    SetOwner(*this, owner);
}

void Dialog::setVisible(bool visible)
{
    // A dialog that was moved keeps its place. Otherwise its size must be settled first, since
    // centring depends on it.
    if (visible && !testAttribute(Qt::WA_Moved)) {
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        Place();
    }
    QDialog::setVisible(visible);
}

void Dialog::EndAllOf(const QWidget* owner)
{
    // Ending one dialog may delete others, so the list is gathered first and its pointers clear
    // themselves.
    QList<QPointer<Ownership>> owned;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        auto* ownership = window->findChild<Ownership*>(QString(), Qt::FindDirectChildrenOnly);
        if (ownership && ownership->IsOwnedBy(owner))
            owned << ownership;
    }
    for (const auto& ownership : owned) {
        if (ownership)
            ownership->End();
    }
}

QDialogButtonBox* Dialog::MakeButtons(HelpContext helpContext, QDialogButtonBox::StandardButtons buttons)
{
    auto* box = new QDialogButtonBox(buttons, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (helpContext != HelpContext::None) {
        QPushButton* help = box->addButton("&Help", QDialogButtonBox::HelpRole);
        connect(help, &QPushButton::clicked, this, [helpContext] { ShowHelpTopic(helpContext); });
        // The help key clicks the button, so both take one path.
        addAction(QString(), QKeySequence::HelpContents, help, &QPushButton::click);
    }
    for (QAbstractButton* button : box->buttons()) {
        // The label "&Help" gives the object name "help".
        button->setObjectName(button->text().remove('&').toLower());
        button->setIcon({});
    }
    return box;
}

void Dialog::Place()
{
    CenterOnMainWindow(*this);
}

void SetOwner(QDialog& dialog, QWidget* owner)
{
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    // With neither an owner nor a popup there is no Ownership, and EndAllOf passes the dialog by.
    if (QWidget* window = owner ? owner : LastActivePopup())
        new Ownership(dialog, *window);
}

} // namespace korva

#include "dialog.moc"
