/*
 * Runs the client validation program inside the test and checks what it lists, what it tells the
 * user and what it answers to its caller. The fixture plays the caller: it listens on a local
 * server whose numeric name is passed as the window handle, and reads the reply line from the
 * connection. Dialogs and boxes are announced to User before the program starts, since it works
 * through them before InitInstance returns.
 */
#include "clientck/selection/client_validation_app.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "tests/support/testing.h"

#include <QLocalServer>
#include <QTreeWidget>

namespace korva::test {
namespace {

const Profile kSettings("C:\\KORVA\\INI\\CLIENT.INI");

// Pads the id with blanks so that the description starts at a fixed column; a longer id would not
// be cut.
QByteArray Line(const char* id, const QByteArray& description)
{
    return QByteArray(id).leftJustified(kMaxClientIdLength) + description + "\r\n";
}

class ClientCheck : public testing::Test {
protected:
    ClientCheck()
    {
        InstallDrive();
        server_.listen(QString::number(NewChannelName()));
    }

    // Runs the program, and gives the line with which it answered.
    QByteArray Answer(const QStringList& further = {})
    {
        ClientValidationApp().InitInstance(QStringList{"/HWND=" + server_.serverName()} + further);
        // The program has already finished its dialog here; its connection waits in the server's
        // queue.
        EXPECT_TRUE(WaitFor([&] { return server_.hasPendingConnections(); }));
        QLocalSocket* program = server_.nextPendingConnection();
        program->waitForReadyRead();
        return program->readAll();
    }

    // Cancels the dialog after copying the rows, so the answer is the one for a cancelled choice.
    // The rows are filled in while Answer runs, and OK must be disabled when there are none.
    QStringList ShownLines(const QByteArray& data)
    {
        PutFile("C:\\KORVA\\INI\\CLIENTS.DAT", data);
        QStringList lines;
        user_.ExpectDialog("clientValidation", [&](QDialog& dialog) {
            auto& list = Child<QTreeWidget>(dialog, "clients");
            for (QTreeWidgetItemIterator item(&list); *item; ++item)
                lines << (*item)->text(0) + '|' + (*item)->text(1);
            EXPECT_EQ(Child(dialog, "ok").isEnabled(), !lines.isEmpty());
            Click(dialog, "cancel");
        });
        EXPECT_EQ(Answer(), "Txx\n");
        return lines;
    }

    QLocalServer server_;
    User user_;
};

} // namespace

TEST_F(ClientCheck, ListsTheClientsAsConfigured)
{
    const QByteArray data = Line("b", "One") + Line(" A", "\tTwo words ") + Line("a", "Three");
    // Column 1 is the id, 2 the description and 0 none; a lone description moves to the front, and
    // a repeated column is shown once. Without SORT the order of the file stays: b, A, a.
    const std::pair<Profile::Entries, QStringList> cases[] = {
        {{{"FIRST_COL", "1"}, {"SECOND_COL", "2"}, {"SORT", "1"}}, {"A|Two words", "a|Three", "b|One"}},
        {{{"FIRST_COL", "0"}, {"SECOND_COL", "2"}, {"SORT", "1"}}, {"One|", "Three|", "Two words|"}},
        {{{"FIRST_COL", "1"}, {"SECOND_COL", "1"}, {"SORT", "0"}}, {"b|", "A|", "a|"}},
    };
    for (const auto& [settings, lines] : cases) {
        kSettings.Write("CLIENT", settings);
        EXPECT_EQ(ShownLines(data), lines);
    }
    EXPECT_EQ(ShownLines(""), QStringList());
}

TEST_F(ClientCheck, KeepsTheLinesBeforeAnError)
{
    const QByteArray tooLong(60, 'x');
    user_.ExpectBox("maximum size of 50");
    user_.ExpectBox("Error in line 3 of C:\\KORVA\\INI\\CLIENTS.DAT\n\nClient Description field is blank.");
    EXPECT_THAT(ShownLines(Line("1", tooLong) + Line("2", tooLong) + "3\r\n" + Line("4", "d")),
                testing::ElementsAre("1|" + tooLong.left(50), "2|" + tooLong.left(50)));
}

TEST_F(ClientCheck, AnswersThroughTheCallersBlock)
{
    const ClientIdBlock block;
    user_.ExpectDialog("clientValidation", [](QDialog& dialog) { Click(dialog, "ok"); });
    // With a block the reply is only "M"; the id itself is read from the block.
    EXPECT_EQ(Answer({"-mem=" + QString::number(block.Name())}), "M\n");
    EXPECT_EQ(block.Read(), "1001-HARBOR");
}

TEST_F(ClientCheck, TellsTheUserWhenTheAnswerCannotBeDelivered)
{
    const QString nobody = "/HWND=" + QString::number(NewChannelName());
    const QString noBlock = "-mem=" + QString::number(NewChannelName());
    const ClientIdBlock block;
    // The cases are a missing caller, without and with a valid block, then a present caller with a
    // missing block, and last a handle of 0, which is reported before the dialog and not only
    // after it.
    const struct {
        QStringList arguments;
        const char* before = nullptr;
        const char* after = "Error attempting to lock global memory.";
    } cases[] = {
        {{nobody}},
        {{nobody, "-mem=" + QString::number(block.Name())}},
        {{"/HWND=" + server_.serverName(), noBlock}},
        {{"/HWND=0"}, "window handle (on the command line) is invalid", "will not actually be sent"},
    };
    for (const auto& test : cases) {
        if (test.before)
            user_.ExpectBox(test.before);
        user_.ExpectDialog("clientValidation", [](QDialog& dialog) { Click(dialog, "ok"); });
        user_.ExpectBox(test.after);
        EXPECT_TRUE(ClientValidationApp().InitInstance(test.arguments));
        EXPECT_TRUE(user_.Done()) << test.arguments.join(' ').toStdString();
    }
    // The caller that was there heard nothing.
    QLocalSocket* program = server_.nextPendingConnection();
    // Only the third case connected, so this is its connection.
    ASSERT_TRUE(program);
    // Waiting for the disconnect makes the empty read final, not merely early.
    EXPECT_TRUE(WaitFor([&] { return program->state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(program->readAll(), "");
}

TEST_F(ClientCheck, ReportsEachBrokenLinkToTheUserAndTheCaller)
{
    // The order matters, as the damage adds up. Each step breaks a link that is read earlier than
    // the one before, from the data file back to the first profile, so its message comes before
    // the older faults are reached.
    const std::pair<std::function<void()>, QString> breakages[] = {
        {[] { RemoveFile("C:\\KORVA\\INI\\CLIENTS.DAT"); }, "Cannot open the Client Data file"},
        {[] { kSettings.Remove("CLIENT", "DATA_FILE"); }, "There is no DATA_FILE"},
        {[] { RemoveFile(kSettings.Path()); }, "Cannot open the Client Validation Ini file"},
        {[] { RemoveFile(kWinIniPath); }, "Cannot open the Admin Ini file"},
    };
    for (const auto& [breakLink, message] : breakages) {
        breakLink();
        user_.ExpectBox(message);
        EXPECT_EQ(Answer(), "F\n");
    }
    user_.ExpectBox("did not have the correct number of parameters");
    EXPECT_FALSE(ClientValidationApp().InitInstance({"-Hwnd=1"}));
}

} // namespace korva::test
