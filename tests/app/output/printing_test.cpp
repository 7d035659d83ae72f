/*
 * Checks printing from the text layout up to the choice of a printer, by reading back the pages of
 * the PDF files that the jobs leave. CTextPrinter breaks lines and pages, PrintTextFile feeds it a
 * file, and the session's output adds 'Printer On', which collects screens into one job until it
 * is turned off or closed. Printer, format, header and footer come from settings, so a test writes
 * these before it starts the job they should apply to.
 */
#include "app/output/echo_printer.h"
#include "app/output/page_setup_dlg.h"
#include "app/support/select_printer_dlg.h"
#include "app/support/settings.h"
#include "tests/app/output_fixture/bare_session.h"
#include "tests/sandbox/full_disk.h"
#include "tests/sandbox/printouts.h"
#include "tests/support/testing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace korva::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;

class Printing : public testing::Test {
protected:
    Printing() { UseInstalledSettings(); }

    static QStringList LastPages() { return PdfPages(Printouts().last()); }

    // Feeds the text in cuts of the given size, where 1 means character by character. The job must
    // be closed before the pages are read, as that completes the printout.
    static QStringList Printed(const QString& text, qsizetype charactersPerCall)
    {
        CTextPrinter printer;
        EXPECT_TRUE(printer.Open(nullptr));
        for (qsizetype first = 0; first < text.size(); first += charactersPerCall)
            EXPECT_TRUE(printer.PrintText(text.mid(first, charactersPerCall)));
        EXPECT_TRUE(printer.Close());
        return LastPages();
    }

    User user;
};

} // namespace

TEST_F(Printing, BreaksLinesAndPagesHoweverTheTextIsCut)
{
    // Opened just for its measurements, so the cases below follow the real page size instead of
    // fixed numbers.
    CTextPrinter measured;
    ASSERT_TRUE(measured.Open(nullptr));
    const QString full(measured.GetPageMetrics().columns, 'w');
    const QString page = QString("line\n").repeated(measured.GetPageMetrics().linesPerPage - 1);

    // CR, LF and the two together each end one line. A NUL vanishes, a line that fills the width
    // exactly gets no blank line after it, and one more character wraps. Form feeds in a row make
    // no empty pages, so "\fx\f\f\fy\n\f" gives two pages.
    const std::pair<QString, QStringList> cases[] = {
        {"fi\r\nb\rc\nd\r\n\r\ne", {"fi\nb\nc\nd\n\ne\n"}},
        {QString::fromLatin1("a\0b", 3), {"ab\n"}},
        {full + "\r\n" + full + "x\n", {full + '\n' + full + "\nx\n"}},
        {"\fx\f\f\fy\n\f", {"x\n", "y\n"}},
        {page + "next", {page, "next\n"}},
    };
    for (const auto& [text, pages] : cases) {
        EXPECT_EQ(Printed(text, text.size()), pages);
        // Cutting after each character separates CR from LF and puts line ends at the start of a
        // call, so the printer has to carry its state from one call to the next.
        EXPECT_EQ(Printed(text, 1), pages);
    }
}

TEST_F(Printing, AFileIsPrintedAsTextAndAFailureIsReported)
{
    // The byte E9 is printed as é, CR CR LF counts as a single line end, and Ctrl-Z ends the text,
    // so "hidden" is not printed.
    PutFile("C:\\A.TXT", "caf\xE9\r\r\nend\x1Ahidden");
    EXPECT_TRUE(PrintTextFile("C:\\A.TXT", nullptr));
    EXPECT_THAT(LastPages(), ElementsAre("café\nend\n"));

    user.ExpectBox("could not be accessed");
    // A directory instead of a file, so it cannot be read as text.
    EXPECT_FALSE(PrintTextFile("C:\\KORVA", nullptr));
    {
        // The inner block gives the disk its space back before the next case.
        const FullDisk full(2000);
        user.ExpectBox("There was an error printing.");
        EXPECT_FALSE(PrintTextFile("C:\\A.TXT", nullptr));
    }
    WinIni().Remove("devices", "PDF File");
    user.ExpectBox("There are no system printers defined.");
    user.ExpectBox("error obtaining a printer device context");
    EXPECT_FALSE(PrintTextFile("C:\\A.TXT", nullptr));
    // Just the first job counts: the failed ones leave no printout behind.
    EXPECT_EQ(Printouts().size(), 1);
}

TEST(PageCodes, AreExpanded)
{
    const auto at = [](int hour) { return QDateTime({2026, 3, 4}, {hour, 5, 9}); };
    // A doubled ampersand is passed over as a pair and stays doubled, so in "&&&p&&&" only the
    // third one starts a code and the result is "&&7&&&". Unknown codes such as &q stay as they
    // are. Hours run from 12 to 11, so 0 gives 12 AM and 13 gives 01 PM.
    const std::tuple<QString, int, QString> cases[] = {
        {"&d &P &q &&p &", 0, "03/04/26 7 &q &&p &"},
        {"&&&p&&&", 0, "&&7&&&"},
        {"page &p&p", 0, "page 77"},
        {"&t", 0, "12:05:09 AM"},
        {"&T", 12, "12:05:09 PM"},
        {"&t", 13, "01:05:09 PM"},
    };
    for (const auto& [text, hour, expanded] : cases)
        EXPECT_EQ(ExpandPageCodes(text, at(hour), 7), expanded) << text.toStdString();
}

TEST_F(Printing, PrinterOnKeepsScreensWholeBetweenHeaderAndFooter)
{
    user.ExpectDialog("pageSetup", [](QDialog& dialog) {
        Child<QLineEdit>(dialog, "header").setText("top &p");
        Child<QLineEdit>(dialog, "footer").setText("bottom &p");
        Click(dialog, "ok");
    });
    CPageSetupDlg(nullptr).exec();

    BareSession session;
    const auto show = [&](const QString& word) {
        session.screen = (word.leftJustified(80) + "\r\n").repeated(24);
        session.output.PrintEchoText();
    };
    show("one");
    // While the client is busy the command is refused and no job is started.
    Status().busy = true;
    session.output.OnPrinterOn();
    EXPECT_FALSE(session.output.IsPrinterOn());
    Status().busy = false;

    user.ExpectBox("While 'Printer On' is selected");
    session.output.OnPrinterOn();
    // The menu entry now offers the opposite command, so the same place turns printing off again.
    EXPECT_EQ(session.states.ShownCommand(Command::PrinterOn), Command::PrinterOff);
    show("two");
    show("three");

    // A single screen cannot be printed while the job is open. No leaves the job running and
    // prints nothing. Yes closes it, which gives the first printout, and then prints the screen as
    // the second.
    user.ExpectBox("turn 'Printer On' off", QMessageBox::No);
    session.output.PrintScreen();
    EXPECT_THAT(Printouts(), ElementsAre());
    user.ExpectBox("turn 'Printer On' off", QMessageBox::Yes);
    session.output.PrintScreen();
    EXPECT_EQ(session.states.ShownCommand(Command::PrinterOn), Command::PrinterOn);

    ASSERT_EQ(Printouts().size(), 2);
    const QStringList pages = PdfPages(Printouts()[0]);
    const auto rows = [](const char* word) { return QString(word).repeated(24); };
    ASSERT_EQ(pages.size(), 2);
    // Two screens of 24 rows fit on the first page. The third would be split, so it starts page
    // two. The screen that stood there before printing was turned on comes first.
    EXPECT_EQ(pages[0].simplified(), "top 1 " + rows("one ") + rows("two ") + "bottom 1");
    EXPECT_EQ(pages[1].simplified(), "top 2 " + rows("three ") + "bottom 2");
    // The single screen is printed without the header and footer.
    EXPECT_THAT(LastPages(), ElementsAre(rows("three\n")));

    // The notice is not repeated, and a closing window ends the job.
    session.output.OnPrinterOn();
    session.output.Close();
    EXPECT_THAT(LastPages(), ElementsAre(AllOf(Has("top 1"), Has("bottom 1"))));
}

TEST_F(Printing, TheChosenPrinterAndItsFormatApplyToTheNextJob)
{
    WinIni().Write("devices", "Laser", "PCL,LPT1:");
    // The second format has no codes, and the third has an A4 code of eleven characters, one more
    // than is passed on.
    AdminIni().Write("DualColumn Listbox", {{"Text1", "One"},
                                            {"Code1", "L1"},
                                            {"A4Code1", "A1"},
                                            {"Text2", "Two"},
                                            {"Text3", "Three"},
                                            {"Code3", "L3"},
                                            {"A4Code3", "A3456789012"}});
    user.ExpectDialog("selectPrinter", [](QDialog& dialog) {
        EXPECT_EQ(Child<QLabel>(dialog, "defaultName").text(), "PDF File on C:\\KORVA\\PRINT");
        Child<QListWidget>(dialog, "printers").setCurrentRow(1);
        Click(dialog, "defaultPrinter");
        // The last of the two choices counts, so the job goes to the printer selected in the list
        // and not to the default one.
        Click(dialog, "specificPrinter");
        Click(dialog, "dualColumn");
        Click(dialog, "useA4");
        Click(dialog, "ok");
    });
    user.ExpectDialog("dualColumn", [](QDialog& dialog) {
        Child<QComboBox>(dialog, "formats").setCurrentIndex(2);
        Click(dialog, "ok");
    });
    EXPECT_EQ(CSelectPrinterDlg().DoModal(), QDialog::Accepted);
    EXPECT_EQ(UserIni().String("Printer", "SelectedPrinter"), "Laser,PCL,LPT1:");
    // Formats are numbered from 1, so the third entry, index 2, is stored as 3.
    EXPECT_EQ(UserIni().String("Enhanced Print Drivers", "PCL"), "3");
    EXPECT_EQ(CSelectPrinterDlg().GetPrintFormatCode(), "A345678901");

    // The administrator's format goes before the user's. It picks the first entry, and the user's
    // A4 choice still applies, which gives A1.
    AdminIni().Write("Enhanced Print Drivers", "PCL", "1");
    EXPECT_EQ(CSelectPrinterDlg().GetPrintFormatCode(), "A1");
    // This default printer is not among the devices, so it cannot be chosen.
    WinIni().Write("windows", "device", "Gone,PCL,LPT2:");
    user.ExpectDialog("selectPrinter", [](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "defaultPrinter").isEnabled());
        Click(dialog, "dualColumn");
        dialog.reject();
    });
    user.ExpectDialog("dualColumn", [](QDialog& dialog) {
        // With a format set by the administrator the user can look at the list but not change it.
        EXPECT_FALSE(Child(dialog, "formats").isEnabled() || Child(dialog, "ok").isEnabled());
        dialog.reject();
    });
    CSelectPrinterDlg().DoModal();

    // The second format has a name but no codes, so after the message the general format is used.
    AdminIni().Write("Enhanced Print Drivers", "PCL", "2");
    user.ExpectBox("unkown enhanced print response");
    EXPECT_EQ(CSelectPrinterDlg().GetPrintFormatCode(), "GENERIC");

    // The selected printer no longer exists, and the job has to go to the remaining one instead of
    // failing.
    WinIni().Remove("devices", "Laser");
    EXPECT_TRUE(PrintStringOnPrinter("the printer that is left", nullptr));
}

} // namespace korva::test
