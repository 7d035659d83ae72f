/*
 * Drives a running practice host over local TCP connections and checks the screens it sends back.
 * A Terminal keeps the bytes it has received but not yet consumed, so a read continues where the
 * last one stopped and must follow the order in which the host writes. Expect sends a command,
 * reads through the closing "\033U" and checks state, text and layout, while Download collects a
 * document in pieces. The tests are whole sessions whose rows depend on those before them, so a
 * row cannot be moved or dropped alone.
 */
#include "tests/tools/practice_host_fixture/practice_host.h"

#include "tests/support/testing.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace korva::test {
namespace {

using testing::Not;

// One command and what its screen must contain; a csmState of "20000000" is looked for as
// "10820000000".
struct Exchange {
    QByteArray command;
    QByteArray csmState;
    QByteArray text;
};

class Terminal {
public:
    explicit Terminal(const PracticeHost& host)
    {
        socket_.connectToHost(QHostAddress::LocalHost, host.Port());
        // Sent without the leading \x02 that Send() adds, because the host takes its first line
        // unframed and greets in reply. The socket buffers it until the connection stands.
        socket_.write(".w40lan\r");
        EXPECT_THAT(ReadThrough("\033U"), Has("108FF000000"));
    }

    void Send(const QByteArray& command) { socket_.write('\x02' + command + '\r'); }

    QByteArray ReadThrough(const QByteArray& end)
    {
        // Searches all the bytes gathered so far, so a marker split between two reads is still
        // found.
        EXPECT_TRUE(WaitFor([&] { return (unread_ += socket_.readAll()).contains(end); }));
        const QByteArray read = unread_.left(unread_.indexOf(end) + end.size());
        unread_.remove(0, read.size());
        return read;
    }

    void Expect(const QList<Exchange>& exchanges)
    {
        for (const auto& [command, csmState, text] : exchanges) {
            SCOPED_TRACE(command.constData());
            Send(command);
            const QByteArray screen = ReadThrough("\033U");
            EXPECT_THAT(screen, Has("108" + csmState));
            EXPECT_THAT(screen, Has(text));
            ExpectWellFormed(screen);
        }
    }

    // Acknowledges each piece but the last.
    QByteArray Download()
    {
        ReadThrough("\033?D");
        QByteArray text;
        // The final "\033+" is left to the caller, which sends it through Expect() because the
        // answer is a screen again.
        for (Send("GENERIC");; Send("\033+")) {
            ReadThrough("\033P");
            // Cuts off the four bytes of "\033H\033A", which end the piece but are no part of the
            // text.
            text += ReadThrough("\033H\033A").chopped(4);
            if (ReadThrough("\033U") == "9\033U" && unread_.startsWith("\033?E"))
                return text;
        }
    }

    bool Closes()
    {
        return WaitFor([&] { return socket_.state() == QAbstractSocket::UnconnectedState; });
    }

private:
    static void ExpectWellFormed(const QByteArray& screen)
    {
        const QByteArray header = screen.mid(screen.indexOf("\033S") + 2);
        // The four digits count the header that follows them, up to and including its "<". For
        // "0005abcd<\033C" the rest starts at 4 + 5 - 1 = 8, which is the "<".
        const QByteArray rest = header.mid(4 + header.left(4).toInt() - 1);
        ASSERT_TRUE(rest.startsWith("<\033C"));
        // Removes each escape with the character after it, so that only visible characters count
        // towards the row lengths below.
        const QStringList rows = QString(rest.mid(1)).remove(QRegularExpression("\033.")).split("\r\n");
        EXPECT_LE(rows.size(), 24);
        EXPECT_EQ(rows[0], "");
        for (const QString& row : rows)
            EXPECT_LT(row.size(), rest.contains("\033B") ? 132 : 80) << qPrintable(row);
    }

    QTcpSocket socket_;
    QByteArray unread_;
};

TEST(PracticeHost, LeadsThroughResearchAndKeepsItForTheNextSignOn)
{
    const PracticeHost host;
    EXPECT_THAT(GetFile("C:\\KORVA\\COMM\\connections.ini"),
                Has("Target=" + QByteArray::number(host.Port())));
    Terminal first(host);
    Terminal second(host);
    first.Expect({
        {"\033=", "FF000000", "identification"},
        {"me", "00000000", "1...5...10...15"},
        {"Acme {b}", "04000000", "308Acme {b}"},
        {"nowhere", "04000000", "no library"},
        {"news", "08000000", "604NEWS"},
        {"allnws", "0C000000", "706ALLNWS"},
        {"zebra", "0C000000", "no documents"},
        {"turbine! or ferry", "20000000", "\0331turbines\0330"},
        {".fp;.np2", "20000000", "1 OF 3 DOCUMENTS, PAGE 3 OF 3"},
        {".np", "20000000", "5041002"},
        {".pp", "20000000", "PAGE 3 OF 3"},
        {".nd9", "20000000", "no more documents"},
        {".ns;tidal and not oyster;.ci", "20001000", "FOUND: 2"},
        {".cost", "200000F6", "\033B"},
        {"h", "200000F6", "COMMANDS"},
        {".ombri;.cl", "200000F6", "does not offer"},
        {"\033=", "200000F6", "stopped"},
        {".CLpatent", "08000000", "UTIL"},
        {".CFutil;tidal", "20000000", "<=I1>"},
        {".c;Other", "20000000", "305Other"},
        {".so", "80000000", "SIGN OFF key again"},
        {".so", "20000000", "5043001"},
        {".so;Y", "800006FC", "SUMMARY"},
        {".so", "80000800", "Sign off: "},
    });
    EXPECT_TRUE(first.Closes());
    // The second terminal signs on with the same "me" only after the first has gone, so it can be
    // offered the research; "Y" returns to the document that was on view, 5043001.
    second.Expect({{"me", "0000F000", "continue this research"}, {"Y", "20000000", "5043001"}});
}

TEST(PracticeHost, DeliversAtOnceOrAtSignOff)
{
    // With no wait at the summary the host soon ends the session by itself, which the last
    // Closes() relies on.
    const PracticeHost host({"--summary-seconds", "0"});
    Terminal terminal(host);
    terminal.Expect({
        {"me;Acme;news;allnws;tidal;.pa", "0000AFFC", "Documents: 3"},
        {"2", "0000AEFC", "Delivery Option"},
        {"1", "0000ADFC", "CITE"},
        {"Y;;", "0000E7FC", "in progress"},
    });
    EXPECT_THAT(terminal.Download(), Not(Has("BODY:")));
    terminal.Expect({
        {"\033+", "20000000", "PAGE 1 OF 3"},
        {".pr;Y;;", "0000E7FC", "Documents: 1"},
        {"\033=", "0000E2FC", "Interrupted"},
        {"N;.pa;1;2;Y;", "0000D0FC", "waiting:  3"},
        {".so;N", "800004FC", "Start Document Delivery"},
        {"Y", "0000E7FC", "Documents: 3"},
    });

    const QByteArray text = terminal.Download();
    EXPECT_TRUE(text.startsWith(QByteArray(70, ' ') + "PAGE 1\r\n"));
    EXPECT_THAT(text, Has(" LEVEL 1 - 3 OF 3 DOCUMENTS\r\n"));
    EXPECT_EQ(text.count("****----"), 1);
    EXPECT_EQ(text.count('\f'), 4);
    // The six are the three documents downloaded at once and the three that waited for sign-off;
    // the interrupted one is not counted.
    terminal.Expect({{"\033+", "800006FC", "delivered:  6"}});
    EXPECT_TRUE(terminal.Closes());
}

} // namespace
} // namespace korva::test
