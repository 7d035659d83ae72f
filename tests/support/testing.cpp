#include "tests/support/testing.h"

#include "platform/drives.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>

void PrintTo(const QString& text, std::ostream* out)
{
    PrintTo(text.toUtf8(), out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace korva::test {

void Click(const QObject& parent, const QString& button)
{
    auto& widget = Child<QAbstractButton>(parent, button);
    EXPECT_TRUE(widget.isEnabled()) << button.toStdString() << " is disabled";
    widget.click();
}

QWidget* FindWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

User::User()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(2);
}

User::~User()
{
    for (const Expectation& expectation : expected_)
        ADD_FAILURE() << "Never appeared: " << expectation.description.toStdString();
}

void User::ExpectBox(const QString& partOfText, QMessageBox::StandardButton answer)
{
    const auto matches = [=](const QDialog& dialog) {
        const auto* box = qobject_cast<const QMessageBox*>(&dialog);
        return box && box->text().contains(partOfText) && box->button(answer);
    };
    const auto press = [=](QDialog& box) { static_cast<QMessageBox&>(box).button(answer)->click(); };
    expected_.push_back({partOfText, matches, press});
}

void User::ExpectDialog(const QString& name, std::function<void(QDialog&)> action)
{
    expected_.push_back(
        {name, [=](const QDialog& dialog) { return dialog.objectName() == name; }, std::move(action)});
}

void User::ExpectFileDialog(const QString& dosPath)
{
    ExpectDialog("fileDialog", [=](QDialog& dialog) {
        if (dosPath.isEmpty())
            return dialog.reject();
        Child<QLineEdit>(dialog, "fileNameEdit").setText(ToNativePath(dosPath));
        dialog.accept();
    });
}

void User::Look()
{
    const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || inHand_.contains(dialog))
        return;

    if (!expected_.empty() && expected_.front().matches(*dialog)) {
        // Acts from a timer of its own, so that this one can meet the dialogs that the action opens.
        inHand_ << dialog;
        QTimer::singleShot(0, &timer_, [this, dialog, action = std::move(expected_.front().action)] {
            if (dialog)
                action(*dialog);
            inHand_.removeOne(dialog);
        });
        expected_.pop_front();
    } else if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
        ADD_FAILURE() << "Unexpected message: " << box->text().toStdString();
        dialog->reject();
    }
}

} // namespace korva::test
