/*
 * Shows lines of text in a modeless window that is created when the first line arrives and again
 * after the user has closed it. AddMessageLine() finds the current window through a QPointer, and
 * the window deletes itself on closing, so its lines last no longer than it does. Save passes them
 * to the function set by SetMessageLineSaver(), which outlives the single window.
 */
#include "app/support/message_lines.h"

#include "app/support/debug_log.h"
#include "app/support/messages.h"
#include "platform/desktop/dialog.h"
#include "platform/desktop/placement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace korva {
namespace {

std::function<bool(const QStringList&)> saveLines;

class CMessagesDlg : public Dialog {
public:
    CMessagesDlg() : Dialog("messages", "KORVA-VELMO Messages", MainWindow())
    {
        setAttribute(Qt::WA_DeleteOnClose);
        // Lines can arrive while the user is typing elsewhere, so the window must not take the
        // focus when it appears.
        setAttribute(Qt::WA_ShowWithoutActivating);
        resize(640, 240);
        // The window must not outlast the main window. With this as the context, the connection
        // ends if the dialog goes first.
        if (MainWindow())
            connect(MainWindow(), &QObject::destroyed, this, [this] { delete this; });

        auto* buttons = new QDialogButtonBox;
        auto* close = Named<QPushButton>("close", "C&lose");
        auto* save = Named<QPushButton>("save", "&Save");
        buttons->addButton(close, QDialogButtonBox::RejectRole);
        buttons->addButton(save, QDialogButtonBox::ActionRole);
        // Connected to close() and not to reject(), which is overridden to do nothing.
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        connect(save, &QPushButton::clicked, this, &CMessagesDlg::Save);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(list_);
        layout->addWidget(buttons);
    }

    void AddLine(const QString& text)
    {
        list_->addItem(text);
        list_->scrollToBottom();
        Beep();
    }

    // Escape does nothing.
    void reject() override {}

protected:
    // QDialog's own handler calls reject() and ignores the event if the dialog is still visible
    // afterwards. As reject() is empty here, the window could then never be closed.
    void closeEvent(QCloseEvent* event) override { event->accept(); }

private:
    void Save()
    {
        QStringList lines;
        for (int row = 0; row < list_->count(); ++row)
            lines << list_->item(row)->text();
        // Having no saver counts as a failure too, so the user is told in both cases.
        if (!saveLines || !saveLines(lines))
            ShowMessage(Text::DiarySaveFailed);
    }

    QListWidget* list_ = Named<QListWidget>("lines");
};

QPointer<CMessagesDlg> window;

} // namespace

void AddMessageLine(const QString& text)
{
    NoteForImageDebug(text);
    // A closed window is hidden at once but deleted later, so for a while the pointer is still
    // set; the visibility test keeps lines from going to a window on its way out.
    if (!window || !window->isVisible()) {
        window = new CMessagesDlg;
        window->show();
    }
    window->AddLine(text);
}

void AddFileErrorLine(FileError cause, const QString& file)
{
    if (cause == FileError::NotFound)
        AddMessageLineById(Text::FileNotFound, file);
    else
        AddMessageLineById(
            cause == FileError::DiskFull ? Text::DiskFullCreatingFile : Text::FileNotAccessible, file);
}

void SetMessageLineSaver(std::function<bool(const QStringList&)> saver)
{
    saveLines = std::move(saver);
}

} // namespace korva
