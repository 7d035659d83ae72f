// Signs on again and again, and cuts the line at a random moment of each session.
//
// A hang-up takes four seconds, so CI runs only a few sessions. For the long run:
//     KORVA_SESSIONS=200 build/release/tests/product_tests --gtest_filter='*Cut*'
#include "tests/app/client_fixture/client.h"
#include "tests/tools/practice_host_fixture/practice_host.h"

#include <QDir>
#include <QRandomGenerator>

#include <malloc.h>

namespace korva::test {
namespace {

// A whole session, with images and a printout.
const QStringList kSteps = {"reader", "acme", "patent;util;tidal", "=1", ".np", ".pr;1;Y;;", "=2", ".so;n"};

// Stands between the client and the host, and passes on only so many of the host's bytes.
class FrailLine : public QTcpServer {
public:
    // Listens on a free port and makes that the client's target, so the client connects here
    // instead of to the host.
    explicit FrailLine(quint16 hostPort) : hostPort_(hostPort)
    {
        listen(QHostAddress::LocalHost);
        Profile("C:\\KORVA\\COMM\\connections.ini").WriteInt("Connection1", "Target", serverPort());
        connect(this, &QTcpServer::newConnection, this, &FrailLine::Join);
    }

    // During the answer to that command, counting from 0 for the logon.
    void CutAt(int command, int bytes, bool withReset)
    {
        // Join takes one off for each command, the logon included. For command 2 the count starts
        // at 3 and reaches 0 with the third command, whose answer is then cut.
        commandsLeft_ = command + 1;
        bytesLeft_ = bytes;
        withReset_ = withReset;
    }

private:
    // Pairs the client's connection with a new one to the host. When either side closes, the
    // client's socket is closed and later deleted.
    void Join()
    {
        QTcpSocket* client = nextPendingConnection();
        // As a child of the client's socket, this one is deleted with it.
        auto* host = new QTcpSocket(client);
        host->connectToHost(QHostAddress::LocalHost, hostPort_);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(host, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(client, &QTcpSocket::readyRead, host, [=, this] {
            const QByteArray bytes = client->readAll();
            // The negated test counts as 1 or 0, so data with an escape character in it does not
            // count as a command.
            commandsLeft_ -= !bytes.contains('\033');
            host->write(bytes);
        });
        connect(host, &QTcpSocket::readyRead, client, [=, this] { PassOn(host->readAll(), *client); });
    }

    void PassOn(const QByteArray& bytes, QTcpSocket& client)
    {
        // Until the counted command has been sent, everything passes unchanged.
        const bool cutting = commandsLeft_ <= 0;
        client.write(cutting ? bytes.left(bytesLeft_) : bytes);
        // Must come before the cut, because abort drops whatever is still in the buffer.
        client.flush();
        // The whole chunk is subtracted, not just the part passed on. With 600 left, chunks of 400
        // and 300 leave 200 and then -100: the second is cut to 200 bytes and the line closes.
        if (cutting && (bytesLeft_ -= bytes.size()) <= 0)
            withReset_ ? client.abort() : client.disconnectFromHost();
    }

    quint16 hostPort_;
    // Zero already means cutting, and after no bytes at all, so CutAt must be called before the
    // first session.
    int commandsLeft_ = 0;
    qsizetype bytesLeft_ = 0;
    bool withReset_ = false;
};

// Agrees to whatever is asked, except to saving images.
void AnswerDialog()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        // A question that offers No gets it; other boxes get OK.
        box->button(box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok)->click();
    } else if (dialog && dialog->objectName() == "printDownload" && Child(*dialog, "ok").isEnabled()) {
        Click(*dialog, "ok");
    }
}

// True only when the next step can be typed: online, idle, with text on the screen, no delivery to
// the printer and no dialog in the way.
bool WaitsForUser(CChildFrame& session)
{
    const SessionScreen& screen = session.Screen();
    return Status().online && !Status().busy && !screen.text.isEmpty() &&
           screen.m_nCurrentScreenType != ScreenType::DeliveryToPrinter && !QApplication::activeModalWidget();
}

// The initializers take the readings, so making an object is what records the state at that
// moment.
struct Resources {
    qsizetype descriptors = QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size();
    qsizetype widgets = QApplication::allWidgets().size();
    std::size_t heap = mallinfo2().uordblks;
};

} // namespace

TEST(Product, SurvivesALineThatIsCutAtAnyMoment)
{
    const PracticeHost host({"--summary-seconds", "0"});
    FrailLine line(host.Port());
    Profile("C:\\KORVA\\INI\\DNLDPRT.INI")
        .Write("Download Info", {{"DnldToFile", "0"}, {"SendToPrinter", "1"}});
    Client client({"/D"});
    QTimer user;
    // Qt does not fire a timer again while its timeout is still being handled. If a click opened
    // another dialog from within the handler, nobody would answer it, so each answer gets a timer
    // of its own.
    user.callOnTimeout([] { QTimer::singleShot(0, AnswerDialog); });
    user.start(5);

    // Signs on and types the next step whenever the session waits for one. It ends when the
    // session's window is gone and the hang-up is over, whether the host, the steps or a cut
    // brought that about.
    const auto runSession = [&] {
        client.Do(Command::SignOn);
        qsizetype step = 0;
        const bool ended = WaitFor([&] {
            CChildFrame* session = client.Frame().SessionWindow();
            if (session && WaitsForUser(*session) && step < kSteps.size())
                session->TypeText(kSteps[step++], true);
            return !session && !Status().disconnecting;
        });
        if (!ended)
            ADD_FAILURE() << "Stuck after step " << step << " at:\n" << client.ScreenText().toStdString();
        // Deleting null does nothing, so a session without this window needs no check.
        delete FindWindow("messages");
        return ended;
    };
    // The first session runs to its end, and so fills every cache.
    line.CutAt(kSteps.size() + 1, 0, false);
    ASSERT_TRUE(runSession());
    const Resources before;

    // An unset variable reads as 0, which gives 3 sessions.
    const int sessions = std::max(3, qEnvironmentVariableIntValue("KORVA_SESSIONS"));
    // The seed is the number of sessions, so a run with the same number draws the same cuts.
    QRandomGenerator random(sessions);
    for (int session = 1; session <= sessions; ++session) {
        const int command = random.bounded(static_cast<int>(kSteps.size()));
        // Half of the cuts fall within the first 600 bytes, so that the start of an answer is hit
        // more often than an even spread would do.
        const int bytes = random.bounded(random.bounded(2) ? 600 : 6000);
        line.CutAt(command, bytes, random.bounded(2));
        ASSERT_TRUE(runSession()) << "session " << session << ", cut " << bytes << " bytes after command "
                                  << command;
    }

    constexpr std::size_t kHeapSlack = 1024 * 1024;
    // Sockets are deleted later, from the event loop, so their descriptors need time to go. The
    // second reading has to wait for that.
    EXPECT_TRUE(WaitFor([&] { return Resources().descriptors <= before.descriptors; }));
    const Resources after;
    EXPECT_LE(after.widgets, before.widgets);
    // The heap gets some slack, unlike widgets and descriptors, which must not grow at all.
    EXPECT_LE(after.heap, before.heap + kHeapSlack);
    std::printf("%d sessions: descriptors %lld to %lld, heap %zu to %zu bytes\n", sessions,
                before.descriptors, after.descriptors, before.heap, after.heap);
}

} // namespace korva::test
