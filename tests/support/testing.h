// What every test includes: GoogleTest, the sandbox, and ways to work real widgets.
#pragma once

#include "tests/sandbox/sandbox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace korva::test {

// Whether a QString or a QByteArray holds the text.
MATCHER_P(Has, text, "has " + testing::PrintToString(text))
{
    return arg.contains(text);
}

// The child of that type and object name, which must exist.
template <typename Widget = QWidget>
Widget& Child(const QObject& parent, const QString& name)
{
    auto* child = parent.findChild<Widget*>(name);
    if (!child)
        qFatal("%s has no child named %s", qPrintable(parent.objectName()), qPrintable(name));
    return *child;
}

// Clicks the named button, which must be enabled.
void Click(const QObject& parent, const QString& button);

// The visible top-level window of that object name, or null.
QWidget* FindWindow(const QString& name);
// The lines of the Messages window, one a line; empty while it is closed.
QString MessageLines();

// Calls back with each way of cutting the bytes into consecutive pieces. Up to 18 bytes that is every way
// there is; longer bytes are cut in every way into at most three pieces.
void ForEveryCut(QByteArrayView bytes, const std::function<void(const QList<QByteArrayView>&)>& each);
// The sizes of the pieces, such as "3+1+9", for a test's message.
std::string Sizes(const QList<QByteArrayView>& pieces);

// Stands in for the user whenever a modal dialog opens, in the order of the expectations. A message box that
// nobody expected, and an expectation that is left over, fail the test.
class User {
public:
    User();
    ~User();

    void ExpectBox(const QString& partOfText, QMessageBox::StandardButton answer = QMessageBox::Ok);
    // The action must end the dialog; it may open further dialogs, which later expectations meet.
    void ExpectDialog(const QString& name, std::function<void(QDialog&)> action);
    // Chooses the file in the next file dialog; an empty path cancels it.
    void ExpectFileDialog(const QString& dosPath);

    // Whether every expectation has been met.
    bool Done() const { return expected_.empty(); }

private:
    struct Expectation {
        QString description;
        std::function<bool(const QDialog&)> matches;
        std::function<void(QDialog&)> action;
    };

    void Look();

    std::deque<Expectation> expected_;
    QList<QPointer<QDialog>> inHand_;
    QTimer timer_;
};

} // namespace korva::test
