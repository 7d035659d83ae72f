#include "tests/support/testing.h"

#include "platform/drives.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>

#include <cstdint>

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

QString MessageLines()
{
    QStringList lines;
    if (const QWidget* window = FindWindow("messages")) {
        for (const QListWidgetItem* item :
             Child<QListWidget>(*window, "lines").findItems("", Qt::MatchContains))
            lines << item->text();
    }
    return lines.join('\n');
}

void ForEveryCut(QByteArrayView bytes, const std::function<void(const QList<QByteArrayView>&)>& each)
{
    constexpr qsizetype kCutEverywhereUpTo = 18;
    const qsizetype size = bytes.size();
    // One failing cut says enough; thousands more would bury it.
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failuresBefore = failures();
    const auto call = [&](const QList<QByteArrayView>& pieces) {
        if (failures() == failuresBefore)
            each(pieces);
    };
    if (size <= kCutEverywhereUpTo) {
        // Bit i of the mask cuts after byte i.
        const std::uint32_t ways = size > 1 ? 1U << (size - 1) : 1;
        for (std::uint32_t mask = 0; mask < ways; ++mask) {
            QList<QByteArrayView> pieces;
            qsizetype start = 0;
            for (qsizetype at = 1; at <= size; ++at) {
                if (at == size || (mask >> (at - 1) & 1)) {
                    pieces << bytes.sliced(start, at - start);
                    start = at;
                }
            }
            call(pieces);
        }
        return;
    }
    for (qsizetype first = 1; first <= size; ++first) {
        for (qsizetype second = first; second <= size; ++second) {
            QList<QByteArrayView> pieces{bytes.first(first)};
            if (second > first)
                pieces << bytes.sliced(first, second - first);
            if (second < size)
                pieces << bytes.sliced(second);
            call(pieces);
        }
    }
}

std::string Sizes(const QList<QByteArrayView>& pieces)
{
    std::string sizes;
    for (const QByteArrayView piece : pieces)
        sizes += (sizes.empty() ? "" : "+") + std::to_string(piece.size());
    return sizes;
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
