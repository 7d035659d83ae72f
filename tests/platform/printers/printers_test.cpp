/*
 * Tests the list of printers, the PDF printer and the hand-over of jobs to a CUPS server, with
 * real files and a real daemon. The fixture installs the drive before each test, and
 * StartOnDefault starts a job on the default entry of a fresh list. What is painted on a job's
 * pages comes out as a PDF, and what goes through PassThrough as a separate raw file. The tests
 * read both back from the print directory or from the server's own.
 */
#include "platform/desktop/printers/print_job.h"
#include "platform/drives.h"
#include "platform/profile.h"
#include "tests/sandbox/full_disk.h"
#include "tests/sandbox/printouts.h"
#include "tests/support/testing.h"

#include <QDir>

namespace korva::test {
namespace {

using testing::ElementsAre;

// A real print server whose queues are stopped, so that jobs stay in its directory.
class PrintServer {
public:
    // CUPS_SERVER must already hold the path of a socket, since the daemon listens there. The
    // files have to be written before the daemon starts.
    PrintServer()
    {
        const QByteArray root = QFile::encodeName(ToNativePath("C:\\cups"));
        const QByteArray socket = qgetenv("CUPS_SERVER");
        // Accepting lets jobs into the queue while Stopped keeps them from being printed, so their
        // files can still be read.
        const QByteArray queue = "DeviceURI file:///dev/null\nState Stopped\nAccepting Yes\n";
        PutFile("C:\\cups\\printers.conf", "<Printer Annex>\n" + queue +
                                               "</Printer>\n<DefaultPrinter Office>\n" + queue +
                                               "</DefaultPrinter>\n");
        PutFile("C:\\cups\\cupsd.conf", "Listen " + socket +
                                            "\nBrowsing No\n<Policy default>\n<Limit All>\nOrder deny,allow\n"
                                            "</Limit>\n</Policy>\n");
        QByteArray files;
        // The parentheses matter: the name is a plain char pointer, and adding ' ' to it directly
        // would move the pointer instead of joining text.
        for (const char* directory : {"ServerRoot", "RequestRoot", "StateDir", "CacheDir", "TempDir"})
            files += directory + (' ' + root) + '\n';
        for (const char* log : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
            files += log + (' ' + root) + '/' + log + '\n';
        PutFile("C:\\cups\\cups-files.conf", files);

        daemon_.start("/usr/sbin/cupsd", {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        // Until the socket exists, a client would find no server.
        EXPECT_TRUE(WaitFor([&] { return QFile::exists(socket); }));
    }

private:
    Process daemon_;
};

// Displays({}) builds a new PrinterList for the argument, so it shows the settings as they are at
// the call.
QStringList Displays(const PrinterList& printers)
{
    QStringList displays;
    for (const PrinterEntry& entry : printers.Entries())
        displays << entry.Display();
    return displays;
}

// Needs a default printer, as value() throws without one. The job outlives the list that it came
// from.
std::unique_ptr<PrintJob> StartOnDefault()
{
    const PrinterList printers;
    auto job = PrintJob::Create(printers.Entries().at(printers.Default().value()));
    EXPECT_TRUE(job->Start("Title"));
    return job;
}

class Printers : public testing::Test {
    void SetUp() override { InstallDrive(); }
};

} // namespace

TEST_F(Printers, ComeFromWinIniOnePerPort)
{
    // Two ports make two entries, and a device without a port makes none. The PDF printer comes
    // first without being listed here.
    WinIni().Write("devices", {{"Laser", "PCL,LPT1:,LPT2:"}, {"Portless", "PCL"}});
    EXPECT_THAT(Displays({}),
                ElementsAre("PDF File on C:\\KORVA\\PRINT", "Laser on LPT1:", "Laser on LPT2:"));
    EXPECT_EQ(PrintJob::Create(PrinterList().Entries()[1]), nullptr);

    // Name and port must both match, in the same case, while further fields are ignored. An empty
    // setting means the PDF printer at 0, but one that matches nothing gives no default at all.
    const std::pair<const char*, std::optional<int>> defaults[] = {
        {"", 0}, {"Laser,PCL,LPT2:,more", 2}, {"laser,PCL,LPT2:", std::nullopt}, {"Laser,PCL", std::nullopt}};
    for (const auto& [device, index] : defaults) {
        WinIni().Write("windows", "device", device);
        EXPECT_EQ(PrinterList().Default(), index) << device;
    }
}

TEST_F(Printers, ThePdfPrinterLeavesAFileOnlyForAFinishedJob)
{
    // A job without pages finishes well but leaves no file.
    EXPECT_TRUE(StartOnDefault()->Finish());
    // The job is a temporary, so it is destroyed unfinished at the end of this statement.
    StartOnDefault()->StartPage().drawText(0, 100, "cancelled");
    EXPECT_EQ(QDir(ToNativePath("C:\\KORVA\\PRINT")).entryList(QDir::Files | QDir::Hidden), QStringList());

    const auto job = StartOnDefault();
    QPainter& painter = job->StartPage();
    painter.drawText(0, 100, "one");
    // This would carry later text far off the paper, so "two" shows up only if the next page
    // starts with a fresh transform.
    painter.translate(0, 100'000);
    job->StartPage().drawText(0, 100, "two");
    // The literal is split because E is a hex digit and would otherwise become part of the escape.
    EXPECT_TRUE(job->PassThrough("\x1B"
                                 "E") &&
                job->PassThrough(QByteArray(1, '\0')) && job->Finish());

    ASSERT_THAT(Printouts(), ElementsAre(Has("job00001.pdf"), Has("job00002.prn")));
    EXPECT_THAT(PdfPages(Printouts()[0]), ElementsAre("one\n", "two\n"));
    // The length is given because the text ends in a zero byte, at which a plain C string would
    // stop.
    EXPECT_EQ(GetFile(ToDosPath(Printouts()[1])), QByteArray("\x1B"
                                                             "E\0",
                                                             3));
}

TEST_F(Printers, AFullDiskLosesAndRepeatsNothing)
{
    const auto job = StartOnDefault();
    {
        // The limit ends with this block, so the last Finish has room again.
        const FullDisk full(1000);
        job->StartPage().drawText(0, 100, "one");
        job->StartPage().drawText(0, 100, "two");
        EXPECT_TRUE(job->PassThrough("a"));
        // The 2000 bytes cannot fit in 1000. Whatever part was written must be taken back, so that
        // the file ends up as "ac".
        EXPECT_FALSE(job->PassThrough(QByteArray(2000, 'b')));
        EXPECT_TRUE(job->PassThrough("c"));
        EXPECT_FALSE(job->Finish());
    }
    // The second Finish must succeed without printing again, hence exactly two files below.
    EXPECT_TRUE(job->Finish() && job->Finish());
    ASSERT_EQ(Printouts().size(), 2);
    EXPECT_THAT(PdfPages(Printouts()[0]), ElementsAre("one\n", "two\n"));
    EXPECT_EQ(test::Run("pdfinfo", {Printouts()[0]}).errors, "");
    EXPECT_EQ(GetFile(ToDosPath(Printouts()[1])), "ac");
}

TEST_F(Printers, SetupIsKeptForLaterJobs)
{
    // Side margins of 400 and 400 exceed the width of 595, so the whole setting is dropped in
    // favour of Letter.
    WinIni().Write("Printer Setup", "PDF File", "595,842,portrait,400,0,400,0");
    const PrinterEntry pdf = PrinterList().Entries().front();
    EXPECT_EQ(PageLayoutOf(pdf).pageSize().id(), QPageSize::Letter) << "margins that leave no page";

    WinIni().Write("Printer Setup", "PDF File", "595,842,portrait,20,30,40,50");
    User user;
    user.ExpectDialog("printerSetupDialog", [](QDialog& dialog) {
        Click(dialog, "landscape");
        dialog.accept();
    });
    EXPECT_TRUE(SetUpPrinter(pdf, nullptr));

    const auto job = StartOnDefault();
    job->StartPage();
    // Landscape makes 842 points the width, less the first and third margins, 20 + 40. At 300 dots
    // an inch, 782 points are 3258 dots.
    EXPECT_NEAR(job->Device().width(), (842 - 60) * 300 / 72, 3);
    ASSERT_TRUE(job->Finish());
    EXPECT_THAT(test::Run("pdfinfo", Printouts()).output, Has("842 x 595"));
}

TEST_F(Printers, TheSystemsQueuesJoinTheListAndGetTheJobs)
{
    const PrintServer server;
    // Annex is listed once, under the name from win.ini, and Office joins as a queue that no
    // device names. Office is also the server's default, hence index 2.
    WinIni().Write("devices", "Laser", "PCL,Annex");
    EXPECT_THAT(Displays({}), ElementsAre(Has("PDF File"), "Laser on Annex", "Office on CUPS"));
    ASSERT_EQ(PrinterList().Default(), 2);

    const auto job = StartOnDefault();
    job->StartPage().drawText(0, 100, "queued");
    EXPECT_TRUE(job->PassThrough("raw bytes") && job->Finish());
    // CUPS names a spool file after the job and the document in it, so pages and raw bytes arrive
    // as jobs 1 and 2.
    EXPECT_THAT(PdfPages(ToNativePath("C:\\cups\\d00001-001")), ElementsAre("queued\n"));
    EXPECT_EQ(GetFile("C:\\cups\\d00002-001"), "raw bytes");
}

} // namespace korva::test
