/*
 * Answers DDE-style requests from other programs over the D-Bus session bus. DdeServer puts one
 * SystemTopic object on the bus, whose slots pass each call to the matching DdeKorva function, log
 * it and send an error reply if it was not processed. DdeKorvaInitialize must succeed before
 * DdeKorvaRegister does anything.
 */
#include "app/dde/dde_server.h"

#include "app/dde/dde_transactions.h"
#include "app/session/child_frame.h"
#include "app/support/debug_log.h"
#include "app/support/messages.h"
#include "app/support/settings.h"

#include <QDBusConnection>
#include <QDBusContext>

namespace korva {
namespace {

constexpr char kService[] = "org.korva.KORVA";
constexpr char kTopic[] = "/System";
constexpr char kNotProcessed[] = "org.korva.Dde.NotProcessed";
constexpr int kMaxItemLength = 31;

class SystemTopic : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korva.Dde")

public:
    explicit SystemTopic(DdeFrame& frame) : frame_(frame) {}

public slots:
    QString Request(const QString& item)
    {
        // No value means that the item was not processed, which differs from an empty answer.
        const auto answer = DdeKorvaRequest(frame_, item.left(kMaxItemLength));
        // A client that waits asks for the status over and over.
        const bool repeated = (answer == "Dialing" || answer == "Busy") && answer == lastAnswer_;
        if (!answer)
            WriteDdeLog(Format("XTYP_REQUEST is |%s|:   Return value of NULL\n", item));
        else if (!repeated)
            WriteDdeLog(Format("XTYP_REQUEST is |%s|:   Return value of |%s|\n", item, *answer));
        // Updated after the comparison above, so the answers Dialing, Dialing, Busy leave two log
        // lines, for the first and the third.
        lastAnswer_ = answer;
        Conclude(answer.has_value(), item);
        // Once an error reply has been sent, Qt ignores this return value.
        return answer.value_or("");
    }

    void Execute(const QString& command)
    {
        WriteDdeLog(Format("XTYP_EXECUTE command is |%s|\n", Traceable(command)));
        Conclude(DdeKorvaExecute(frame_, command), "The command");
    }

    void Poke(const QString& item, const QString& value)
    {
        // Only the log line gets the empty value; DdeKorvaPoke still receives the real one.
        const bool secret = item.contains("LOGONID", Qt::CaseInsensitive);
        WriteDdeLog(Format("XTYP_POKE of |%s|:  Change to |%Fs|\n", item, secret ? "" : value));
        Conclude(DdeKorvaPoke(frame_, item.left(kMaxItemLength), value), item);
    }

private:
    // IDs and passwords stay out of the trace.
    QString Traceable(const QString& command) const
    {
        if (command.contains("SIGNON", Qt::CaseInsensitive))
            return "SIGNON";
        CChildFrame* session = frame_.SessionWindow();
        const bool secret = session && AsksForSecret(session->Screen().m_nCurrentScreenType);
        // On a screen that asks for a secret only the command's name is logged, since its
        // arguments may be what the user would type there.
        return secret ? ParseExecuteCommand(command).value_or(ExecuteCommand()).name : command;
    }

    void Conclude(bool processed, const QString& subject)
    {
        if (!processed)
            sendErrorReply(kNotProcessed, subject + " was not processed.");
    }

    DdeFrame& frame_;
    std::optional<QString> lastAnswer_;
};

} // namespace

DdeServer::DdeServer() = default;

DdeServer::~DdeServer() = default;

void DdeServer::DdeKorvaInitialize()
{
    StartLog(Settings().debug.DdeDebugFile);
    WriteDdeLog("DdeKorvaInitialize()\n");
    initialized_ = QDBusConnection::sessionBus().isConnected() || Refuse(Text::DdeInitializeFailed);
}

void DdeServer::DdeKorvaRegister(DdeFrame& frame)
{
    if (!initialized_)
        return;
    WriteDdeLog(Format("DdeKorvaRegister()  Service=|%s|\n", kService));
    // The topic keeps a reference to the frame, so the frame must live until DdeKorvaUnregister.
    topic_ = std::make_unique<SystemTopic>(frame);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object goes first, so that a client which sees the service name also finds the object
    // behind it.
    if (!bus.registerObject(kTopic, topic_.get(), QDBusConnection::ExportAllSlots) ||
        !bus.registerService(kService)) {
        // Destroying the object also takes it off the bus if only the service name was refused,
        // and the null pointer makes DdeKorvaUnregister do nothing.
        topic_.reset();
        ShowMessage(Text::DdeRegisterFailed);
    }
    WriteDdeLog("DdeKorvaRegister()  end\n");
}

void DdeServer::DdeKorvaUnregister()
{
    if (!topic_)
        return;
    WriteDdeLog("DdeKorvaUnregister()\n");
    // The name is given up before the object goes, the reverse of registration.
    QDBusConnection::sessionBus().unregisterService(kService);
    topic_.reset();
}

void DdeServer::DdeKorvaUninitialize()
{
    // Clears the flag and tests its old value, so a second call logs nothing.
    if (std::exchange(initialized_, false))
        WriteDdeLog("DdeKorvaUninitialize()\n");
}

} // namespace korva

#include "dde_server.moc"
