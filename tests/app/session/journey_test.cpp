// A subscriber's way through the practice host, from Sign On to Sign Off.
#include "tests/app/client_fixture/client.h"
#include "tests/tools/practice_host_fixture/practice_host.h"

#include <QClipboard>
#include <QTest>

namespace korva::test {
namespace {

using testing::AllOf;
using testing::Not;

QPoint CenterOf(Client& client, const char* text)
{
    const int cell = static_cast<int>(client.Session().Screen().grid.Characters().indexOf(text));
    EXPECT_GE(cell, 0) << text;
    return client.View().CellRect(cell + 1).center();
}

TEST(Journey, LeadsFromSignOnThroughResearchToSignOff)
{
    const PracticeHost host;
    Client client;
    User user;

    ASSERT_TRUE(client.SignOn());
    ASSERT_TRUE(client.WaitForScreen("identification number"));
    EXPECT_EQ(client.PaneText(Pane::Carrier), "CD");
    user.ExpectFileDialog("C:\\KORVA\\DIARY\\DAY");
    client.Do(Command::DiaryStart);
    user.ExpectFileDialog("C:\\KORVA\\RECORD\\DAY");
    client.Do(Command::RecordingStart);
    ASSERT_TRUE(client.Enter("SECRET7", "client or matter"));
    ASSERT_TRUE(client.Enter("HARBOR", "LIBRARIES"));

    // A double click sends the word under the pointer.
    QWidget* screen = client.View().viewport();
    QTest::mouseClick(screen, Qt::LeftButton, {}, CenterOf(client, "NEWS"));
    QTest::mouseDClick(screen, Qt::LeftButton, {}, CenterOf(client, "NEWS"));
    ASSERT_TRUE(client.WaitForScreen("FILES - PAGE"));
    EXPECT_FALSE(FindWindow("connectors"));
    ASSERT_TRUE(client.Enter("allnws", "search request"));
    EXPECT_EQ(client.PaneText(Pane::Client), "Client:  HARBOR");
    EXPECT_EQ(client.PaneText(Pane::LibraryFile), "Lib/File:  NEWS/ALLNWS");

    ASSERT_TRUE(FindWindow("connectors"));
    client.Type("tidal");
    Click(*FindWindow("connectors"), "or");
    ASSERT_TRUE(client.Enter("ferry", "1 OF 3 DOCUMENTS"));
    EXPECT_FALSE(FindWindow("connectors"));

    client.Press(Qt::Key_PageDown);
    ASSERT_TRUE(client.WaitForScreen("PAGE 2"));
    client.Do(Command::NextDocument);
    ASSERT_TRUE(client.WaitForScreen("2 OF 3 DOCUMENTS"));

    QTest::mouseClick(screen, Qt::LeftButton, {}, CenterOf(client, "ci list"));
    client.Do(Command::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), ".ci");
    client.Press(Qt::Key_Home);
    client.Press(Qt::Key_Home);
    client.Do(Command::Paste);
    client.Press(Qt::Key_Return);
    ASSERT_TRUE(client.WaitForScreen("DOCUMENTS FOUND"));

    client.Do(Command::SignOff);
    ASSERT_TRUE(client.WaitForScreen("save your research"));
    ASSERT_TRUE(client.Enter("n", "SESSION SUMMARY"));
    client.Do(Command::SignOff);
    ASSERT_TRUE(client.WaitForOffline());
    EXPECT_EQ(client.PaneText(Pane::Message), "Offline");
    EXPECT_EQ(client.PaneText(Pane::Diary), "");
    EXPECT_TRUE(client.IsEnabled(Command::SignOn));

    const QByteArray diary = GetFile("C:\\KORVA\\DIARY\\DAY.HST");
    EXPECT_THAT(diary, AllOf(Has(" ] - tidal OR ferry\r\n"), Has(" ] - .nd\r\n"), Has("Diary Stopped")));
    const QByteArray recording = GetFile("C:\\KORVA\\RECORD\\DAY.REC");
    EXPECT_THAT(recording, AllOf(Has("identification number"), Has("2 OF 3"), Has("SESSION SUMMARY")));
    EXPECT_THAT(diary + recording, Not(Has("SECRET7")));
}

} // namespace
} // namespace korva::test
