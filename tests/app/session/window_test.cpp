// The session window on a live link: its keys, its mouse, its picture and what it sends.
#include "platform/pump.h"
#include "tests/app/client_fixture/client.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTest>

namespace korva::test {
namespace {

using testing::Not;

// A client that signs on to a scripted host, which answers when a test says so. Between
// NextCommand and Show the client is still waiting, so a test can type ahead in that state.
class SessionWindow : public testing::Test {
protected:
    void SignOn(const QByteArray& screen = Screen("Hello"))
    {
        ASSERT_TRUE(client.SignOn());
        ASSERT_TRUE(client.Show(host, screen));
    }

    // Gives the command that the host gets, and answers it.
    QString Answered()
    {
        // Taken first, because the answer makes the client ready, and it may then send the next
        // command that was typed ahead.
        const QString command = host.NextCommand();
        EXPECT_TRUE(client.Show(host, Screen("Next")));
        return command;
    }

    QImage Picture(int cell)
    {
        return client.View().viewport()->grab(client.View().CellRect(cell)).toImage();
    }

    ScriptedHost host;
    Client client;
    User user;
};

TEST_F(SessionWindow, ReplaysWhatWasTypedAheadOneCommandAtATime)
{
    SignOn();
    client.Do(Command::NextPage);
    EXPECT_EQ(client.PaneText(Pane::Message), "Working on Next Page");
    client.Type("ab");
    client.Press(Qt::Key_Left);
    client.Press(Qt::Key_Return);
    client.Type(QString(30, 'c'));
    // Escape does not wait its turn: pressed last, it reaches the host as \033= before .np is
    // answered and before the a is sent.
    client.Press(Qt::Key_Escape);
    EXPECT_EQ(host.NextCommand(), ".np");
    EXPECT_EQ(Answered(), "\033=");
    EXPECT_EQ(Answered(), "a");
    // The keys held are a, b, Left, Return and 21 of the 30 c, which makes 25; the rest are
    // dropped. Left put the caret before the b, so Return sent just the a.
    EXPECT_EQ(client.Session().Screen().editor.GetInputText(), QString(21, 'c'));
    EXPECT_EQ(client.PaneText(Pane::Message), "Ready");

    SessionIni().WriteInt(kSessionSettings, "TypeAhead", 0);
    Post(client.Session(), UWM_TYPEAHEADCHANGED{});
    client.Do(Command::Enter);
    client.Type("lost");
    Answered();
    EXPECT_EQ(client.Session().Screen().editor.GetInputText(), "");
}

TEST_F(SessionWindow, GetsItsKeysBeforeTheShortcutsOfQt)
{
    MacroIni().Write("Ctrl", {{"W", "word"}, {"1", QString(1000, 'x')}});
    // This makes Ctrl+1 send the input after typing its text. Ctrl+W has no such entry, so its
    // word stays in the input.
    MacroIni().WriteInt("Ctrl Enter", "1", 1);
    SignOn();
    client.Frame().activateWindow();
    ASSERT_TRUE(WaitFor([&] { return client.View().hasFocus(); }));

    client.Press(Qt::Key_W, Qt::ControlModifier);
    client.Press(Qt::Key_H, Qt::ControlModifier);
    client.Press(Qt::Key_Tab);
    EXPECT_TRUE(client.View().hasFocus());
    QApplication::clipboard()->setText("s");
    client.Press(Qt::Key_V, Qt::ControlModifier);
    PumpPending();
    client.Press(Qt::Key_1, Qt::ControlModifier);
    // Ctrl+H and Tab neither add nor erase, so word and the pasted s come first. Of the 1000 x
    // just 895 follow, as the input stops at 900 characters.
    EXPECT_EQ(Answered(), "words" + QString(895, 'x'));
}

TEST_F(SessionWindow, SelectsByDraggingAndCopiesRows)
{
    SignOn(Screen("one two\r\nthree four"));
    QWidget* screen = client.View().viewport();
    const auto leftOf = [&](int cell) { return client.View().CellRect(cell).topLeft() + QPoint(1, 1); };
    EXPECT_FALSE(client.IsEnabled(Command::Copy));
    const QImage plain = Picture(164);

    // From the right half of a cell, which is then left out.
    QTest::mousePress(screen, Qt::LeftButton, {}, leftOf(164) - QPoint(2, 0));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, leftOf(245));
    EXPECT_TRUE(client.IsEnabled(Command::Copy));
    client.Do(Command::Copy);
    // Rows are 80 cells wide and the text begins at cell 160, so two starts at 164. Cell 245 is
    // the one after three, and the selection stops short of it.
    EXPECT_EQ(QApplication::clipboard()->text(), "two\r\nthree");
    EXPECT_TRUE(WaitFor([&] { return Picture(164).pixelColor(0, 0) == Qt::black; }));
    EXPECT_EQ(plain.pixelColor(0, 0), Qt::white);

    // The click drops the selection and leaves the caret at cell 163, just after one; Return sends
    // the text before the caret.
    QTest::mouseClick(screen, Qt::RightButton, {}, leftOf(163));
    EXPECT_FALSE(client.IsEnabled(Command::Copy));
    client.Press(Qt::Key_Return);
    EXPECT_EQ(Answered(), "one");
}

TEST_F(SessionWindow, ScrollsAWideAndLongScreenToItsCaret)
{
    SignOn(Screen("\033B" + QByteArray(60, '\n') + QByteArray(131, '-') + "W"));
    ScreenView& view = client.View();
    ASSERT_TRUE(WaitFor([&] { return view.verticalScrollBar()->maximum() > 0; }));
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);

    // Cells count from 0 along rows of 132: 60 full rows and 131 cells more give 8051, the cell of
    // the W.
    const int last = 61 * 132 - 1;
    client.Press(Qt::Key_End);
    EXPECT_TRUE(WaitFor([&] { return view.viewport()->rect().contains(view.CellRect(last)); }));

    ASSERT_TRUE(client.Show(host, Screen("Short")));
    EXPECT_TRUE(WaitFor([&] { return view.verticalScrollBar()->maximum() == 0; }));
    EXPECT_TRUE(view.viewport()->rect().contains(view.CellRect(0)));
}

TEST_F(SessionWindow, KeepsAPasswordFromEveryoneButTheHost)
{
    Settings().debug.SessionDebugFile = "C:\\SESSION.DBG";
    SignOn(Screen("*Please enter the private Library password"));
    user.ExpectFileDialog("C:\\A.HST");
    client.Do(Command::DiaryStart);
    user.ExpectFileDialog("C:\\A.REC");
    client.Do(Command::RecordingStart);

    client.Type("opensesame");
    // The first letter typed, at cell 0, must look like the asterisk that opens the message at
    // cell 160. Cell 80 lies in the row between and must differ, or three cells not yet painted
    // would pass.
    EXPECT_TRUE(WaitFor([&] { return Picture(0) == Picture(160) && Picture(0) != Picture(80); }));
    EXPECT_EQ(client.Session().GetDdeRequestData(DdeItem::Line, 1), "**********\r\n");
    client.Press(Qt::Key_Return);
    EXPECT_EQ(host.NextCommand(), "opensesame");

    // This host leaves the typing on the screen.
    for (int screen = 0; screen < 2; ++screen)
        ASSERT_TRUE(client.Show(host, "\033H\n\n" + QByteArray(79, '.') + "\033U"));
    const QByteArray log = GetFile("C:\\SESSION.DBG");
    // This and the next check prove that the log was written and took in the sending, so the
    // search for the password does not pass on an empty log.
    EXPECT_THAT(log, Has("m_nCurrentScreenType = 23\n"));
    EXPECT_THAT(log, Has(": SendString(*"));
    EXPECT_THAT(log + GetFile("C:\\A.HST") + GetFile("C:\\A.REC") + client.ScreenText(), Not(Has("sesame")));
}

TEST_F(SessionWindow, AsksTheHostForImagesThatItDoesNotHold)
{
    SignOn();
    const std::pair<Command, const char*> cases[] = {
        {Command::GoToImage5, ".gi5:0"},    {Command::NextImage, ".ni1:0"},
        {Command::PreviousImage, ".pi1:0"}, {Command::ShowFirstImage, ".gi1:0"},
        {Command::ShowAllImages, ".gia:0"}, {Command::ShowImage, ".gi1"},
    };
    for (const auto& [command, text] : cases) {
        client.Do(command);
        EXPECT_EQ(Answered(), text);
    }

    client.Type(".ni;.np");
    client.Press(Qt::Key_Return);
    // The semicolon makes this a chain, in which only the .ni gets its :0. The next command, sent
    // alone, clears the mark.
    EXPECT_TRUE(client.Session().IsChainedCommand());
    EXPECT_EQ(Answered(), ".ni:0;.np");
    client.Do(Command::NextPage);
    EXPECT_FALSE(client.Session().IsChainedCommand());
}

} // namespace
} // namespace korva::test
