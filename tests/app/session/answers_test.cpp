// The screens that the session answers by itself, for the user or for another program.
#include "app/session/screen_answers.h"
#include "app/support/logon_id.h"
#include "tests/app/session/fake_session.h"

#include <QListWidget>

namespace korva::test {
namespace {

using enum ScreenType;

// Plays the host's screens one after another and compares what the session sends. The answers, the
// jobs and the orders share one session, so a test can start a job by DDE and then follow it from
// screen to screen.
class Answers : public testing::Test {
protected:
    QString On(ScreenType type, QByteArrayView text = {})
    {
        session.NewScreen(type, text);
        answers.AnswerScreen();
        return session.TakeSent();
    }

    // The bars keep silent screens visible in the result: ".so|ID7|" means that the third screen
    // got no answer.
    QString OnEach(std::initializer_list<ScreenType> types)
    {
        QStringList sent;
        for (const ScreenType type : types)
            sent << On(type);
        return sent.join('|');
    }

    QString Execute(DdeCommand job, const QString& argument = {})
    {
        // A job that is accepted but sends nothing gives an empty string, which must stay distinct
        // from a refusal.
        return jobs.OnDdeExecute(job, argument) ? session.TakeSent() : "(refused)";
    }

    void StartDownload(const QString& arguments)
    {
        // These are remembered when the job starts and come back later: ID7 at the session summary
        // and ACME at the client screen.
        jobs.Pending().lastAnswer = "ID7";
        session.Screen().header.ClientMatter = "ACME";
        EXPECT_EQ(Execute(DdeCommand::Download, arguments), ".so");
    }

    FakeSession session;
    DdeJobs jobs{session};
    DocumentOrders orders{session};
    ScreenAnswers answers{session, jobs, orders};
    User user;
};

TEST_F(Answers, TheStoredIdGoesUnaskedOnlyTheFirstTimeAndIsNotRepeatedWhenRefused)
{
    ASSERT_TRUE(WriteLogonId("TWELVE-CHARS"));
    EXPECT_EQ(On(LogonId), "TWELVE-CHARS");
    // A second logon screen means that the host refused the id, so it is left to the user.
    EXPECT_EQ(On(LogonId), "");
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        // The summary asks about a new session only in the course of a sign-off, so each turn
        // begins with this screen.
        On(ConfirmSignOff);
        user.ExpectBox("start a new research session", button);
        EXPECT_EQ(On(SessionSummary), button == QMessageBox::Yes ? "TWELVE-CHARS" : "");
    }
    EXPECT_FALSE(Status().disconnectRequested);

    // Yes after the line has gone sends nothing, and asks for nothing more.
    On(ConfirmSignOff);
    // The line is dropped while the box is still open, before Yes is clicked.
    user.ExpectDialog("", [](QDialog& box) {
        Status().online = false;
        static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(On(SessionSummary), "");
    Status().online = true;

    // With this setting the summary brings no question; the line is given up instead.
    UserIni().WriteInt(kUserSettings, "Hangup After", 1);
    On(ConfirmSignOff);
    EXPECT_EQ(On(SessionSummary), "");
    EXPECT_TRUE(Status().disconnectRequested);
}

TEST_F(Answers, TheUsersOwnScreensAreLeftAlone)
{
    // No id is stored and no job is pending here, so even the logon and pricing screens must stay
    // silent.
    for (int type = 0; type <= static_cast<int>(PricingOptions); ++type)
        EXPECT_EQ(On(static_cast<ScreenType>(type), "1 option"), "") << type;
    UserIni().WriteInt(kUserSettings, "Validation", 1);
    EXPECT_EQ(On(ClientId), "(validation)");
}

TEST_F(Answers, ASignOnByDdeSendsItsIdsAndGivesUpARefusedOne)
{
    jobs.Pending() = {.logonId = "ID7", .clientId = "ACME", .clientChange = true};
    EXPECT_EQ(On(LogonId), "ID7");
    EXPECT_EQ(On(ResumeResearch), "N");
    // The job lasts until the client id has gone out, not just until the logon.
    EXPECT_TRUE(jobs.IsBusy());
    EXPECT_EQ(On(ClientId), "ACME");
    EXPECT_FALSE(jobs.IsBusy());

    // lastAnswer already equals the id, yet the first logon screen still sends it. It is the
    // second one that counts as a refusal and ends the job.
    jobs.Pending() = {.logonId = "BAD", .clientChange = true, .lastAnswer = "BAD"};
    EXPECT_EQ(On(LogonId), "BAD");
    EXPECT_EQ(On(LogonId), "");
    EXPECT_FALSE(jobs.IsBusy());
}

TEST_F(Answers, AClientChangeDeclinesDeliveriesAndOffersThePricingOptions)
{
    EXPECT_EQ(Execute(DdeCommand::Client, "NEW"), ".c");
    EXPECT_EQ(OnEach({StartDelivery, DeferredDelivery}), "N|N");
    // Without a numbered option there is nothing to choose, so no dialog appears.
    EXPECT_EQ(On(PricingOptions, "none"), "");
    user.ExpectDialog("pricingOptions", [](QDialog& dialog) {
        auto& options = Child<QListWidget>(dialog, "options");
        EXPECT_EQ(options.count(), 2);
        options.setCurrentRow(1);
        Click(dialog, "ok");
    });
    // Two options are offered, 1 and 2; the blank line between them does no harm, and 4 is not
    // listed. Row 1 is the second entry, so "2" is sent.
    EXPECT_EQ(On(PricingOptions, "Options\n  1 Hourly\n\n  2 By search\n  4 Flat"), "2");
    EXPECT_EQ(On(ClientId), "NEW");
    // On the client screen the id is sent directly, without the .c that leads there from other
    // screens.
    EXPECT_EQ(Execute(DdeCommand::Client, "OTHER"), "OTHER");
}

TEST_F(Answers, ADownloadThatSavesComesBackToItsResearch)
{
    // The numbers stand for active, Save, File, Print and Korform. Save decides the path: the
    // sign-off is confirmed with Y, the saved option's number is taken from the text, and the job
    // stays busy until the research is resumed.
    StartDownload("0,1,0,1,0");
    EXPECT_EQ(OnEach({StartDelivery, InterruptedDelivery, ConfirmSignOff}), "Y|N|Y");
    EXPECT_EQ(On(SessionSummary), "ID7");
    EXPECT_EQ(On(PricingOptions, "You have saved research in option 3."), "3");
    EXPECT_EQ(jobs.GetDdeRequestData(DdeItem::Status, 0), "Busy");
    EXPECT_EQ(On(ResumeResearch), "Y");
    EXPECT_EQ(jobs.GetDdeRequestData(DdeItem::Status, 0), "Ready");
}

TEST_F(Answers, OtherDownloadsEndAtTheClientScreenAtARefusedIdOrOffLine)
{
    // Without Save, the research is neither kept nor resumed, and the job ends by sending the
    // client id.
    StartDownload("0,0,0,1,0");
    EXPECT_EQ(OnEach({ConfirmSignOff, SessionSummary, ResumeResearch, ClientId}), "N|ID7|N|ACME");
    EXPECT_FALSE(jobs.IsBusy());

    // A cancelled job still signs on again with its id. When that is refused, the job ends, so
    // there is nothing left to cancel.
    StartDownload("1,0,0,1,0");
    EXPECT_EQ(Execute(DdeCommand::DownloadCancel), "");
    EXPECT_EQ(OnEach({ConfirmSignOff, SessionSummary, LogonId}), ".so|ID7|");
    EXPECT_EQ(Execute(DdeCommand::DownloadCancel), "(refused)");
    EXPECT_FALSE(Status().disconnectRequested);

    // The same arguments without a cancel: the summary gets no id and the line is given up.
    StartDownload("1,0,0,1,0");
    EXPECT_EQ(On(SessionSummary), "");
    EXPECT_TRUE(Status().disconnectRequested);
}

TEST_F(Answers, AnIdleSessionSignsOffAfterTheTimeout)
{
    // Each timer call counts as one minute. The page command starts the count again, so the second
    // call brings it to 1 and the third to 2, which signs off.
    Settings().ddeTimeoutMinutes = 2;
    jobs.AttachClient();
    jobs.OnTimer();
    // Page 3 is reached from the first page by going two pages on.
    EXPECT_EQ(Execute(DdeCommand::Page, "3"), ".fp;.np2");
    jobs.OnTimer();
    EXPECT_EQ(session.TakeSent(), "");
    jobs.OnTimer();
    EXPECT_EQ(session.TakeSent(), ".so");
    EXPECT_EQ(On(ConfirmSignOff), "N");
}

TEST_F(Answers, DownloadArgumentsAreChecked)
{
    // In turn: nothing, too few numbers, a letter, neither file nor printer, a file without a
    // path, a path without a drive, no Korform output, and an output that is only a directory.
    for (const char* invalid : {"", "1,1,0,1", "1,x,0,1,0", "1,1,0,0,1", "1,1,1,0,0", "1,1,1,0,0,A.TXT",
                                "1,1,1,0,1,C:\\A.TXT", "1,1,1,0,1,C:\\A.TXT,C:\\"})
        EXPECT_FALSE(ParseDdeDownload(invalid)) << invalid;
    // Korform is dropped when no file is asked for.
    EXPECT_FALSE(ParseDdeDownload("1,1,0,1,1").value().Korform);
    // A blank before a number is allowed, any number but 0 here counts as yes, and text after the
    // second path is ignored.
    const DdeDownloadRequest request = ParseDdeDownload("0, 2,1,0,1,C:\\A.TXT,C:\\B.TXT,more").value();
    EXPECT_TRUE(!request.active && request.Save && request.File && !request.Print && request.Korform);
    EXPECT_EQ(request.szFileOuput + request.szKorformOuput, "C:\\A.TXTC:\\B.TXT");
}

} // namespace
} // namespace korva::test
