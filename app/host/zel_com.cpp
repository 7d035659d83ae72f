/*
 * Opens the line to the host, sends commands over it and passes on what arrives. Connect tries the
 * first connection in the list and, if that fails without the user having stopped it, perhaps the
 * second. Data and line events come in through OnLinkEvent, which posts them to the main frame.
 * After a failure connected_ stays true until Hangup while lineFailed_ is set, so that waiting
 * data can still be interpreted and its answers are dropped. The stream's backlog holds and
 * resumes receiving through the handler set in the constructor.
 */
#include "app/host/zel_com.h"

#include "app/host/bstream.h"
#include "app/host/comm_reports.h"
#include "app/host/stream_log.h"
#include "app/support/message_lines.h"
#include "app/support/messages.h"
#include "app/support/settings.h"
#include "include/text_field.h"

namespace korva {
namespace {

constexpr int kMaxDotIdLength = 15;
constexpr std::int16_t kPollMilliseconds = 10;
constexpr std::int16_t kBufferSize = 4096;
constexpr char kStartOfCommand = '\x02';
constexpr ComResult kLineLost = -1;
constexpr std::int16_t kEventError = 2;

// OnLinkEvent is handed no object, so it reaches the CZelCom through this; only one may exist at a
// time.
CZelCom* instance = nullptr;

bool WantsBackup(QWidget* owner)
{
    if (!AdminIni().Flag("Communications", "AttemptBackup", true))
        return false;
    // With PromptForBackup off, the backup is tried without asking.
    return !AdminIni().Flag("Communications", "PromptForBackup") ||
           AppMessageBox(owner, "Do you want to try the backup connection method?", "Signon",
                         BoxButtons::YesNo) == Answer::Yes;
}

} // namespace

CZelCom::CZelCom(CBstream& stream)
    : stream_(stream), dotIdOverride_(AdminIni().String("Debug", "DotId", {}, kMaxDotIdLength))
{
    instance = this;
    stream_.Backlog().SetHoldHandler([this](bool hold) { HoldReceive(hold); });
}

CZelCom::~CZelCom()
{
    // The handler captures this object, and blocks still waiting can change the count after it has
    // gone.
    stream_.Backlog().SetHoldHandler({});
    instance = nullptr;
}

QString CZelCom::ClientTypeIdentifier(ConnectionType type) const
{
    if (!dotIdOverride_.isEmpty())
        return dotIdOverride_;
    if (type == ConnectionType::Telnet)
        return ".w40int";
    // Relies on the order of the enumeration: the types from Tcp to X25 must stay together. Telnet
    // is settled above, wherever it stands.
    return type >= ConnectionType::Tcp && type <= ConnectionType::X25 ? ".w40lan" : ".w40pc";
}

bool CZelCom::Connect(QWidget* owner)
{
    if (connected_)
        return Refuse(Text::AlreadySignedOn);
    const int connections = netCfg_.GetNumConnections();
    if (connections == 0)
        return Refuse(Text::NoConnectionsDefined);

    const std::int16_t size = netCfg_.GetConnectionListSize();
    // At least two entries, because list[0] and list[1] may both be read, and one more than the
    // whole entries in `size`, to cover a remainder. They start as 0, which below means no
    // connection.
    std::vector<ConnectionEntry> list(std::max<std::size_t>(2, size / sizeof(ConnectionEntry) + 1));
    if (!netCfg_.GetConnectionList(list.data(), size))
        return Refuse(Text::NoConnectionList);
    const ConnectionEntry primary = list[0];
    const ConnectionEntry backup = connections > 1 ? list[1] : 0;
    if (primary == 0)
        return Refuse(Text::NoPrimaryConnection);

    Attempt outcome = GetConnected(primary, owner);
    // An attempt that the user stopped leads neither to the backup nor to the failure message.
    if (outcome == Attempt::Failed && backup != 0 && WantsBackup(owner))
        outcome = GetConnected(backup, owner);
    connected_ = outcome == Attempt::Connected;
    if (outcome == Attempt::Failed)
        ShowMessage(Text::ConnectionFailed);
    return connected_;
}

CZelCom::Attempt CZelCom::GetConnected(ConnectionEntry entry, QWidget* owner)
{
    ConnectionType type{};
    if (!netCfg_.GetCommDialParam(&comm_, &dial_, &type, entry)) {
        ShowMessage(Text::NoDialInformation);
        return Attempt::Failed;
    }
    dotId_ = ClientTypeIdentifier(type);

    ComErrorInfo error{};
    ComResult result = Dial(type, owner, error);
    if (result != 0) {
        ReportCommError(error, result);
    } else if (!netCfg_.GetCommLogonParam(&net_, entry)) {
        ShowMessage(Text::NoLogonInformation);
    } else {
        // Set only now, because GetCommLogonParam has just filled net_.
        SetField(net_.NetDotId, dotId_.toStdString());
        DumpCommInfo();
        result = COM_LOGON(connectionId_, &net_);
        // The hold handler is called only when the backlog changes between full and free, so a new
        // link has to be told of one that is already full.
        if (result == 0) {
            // What the last connection left may not have been interpreted yet.
            if (stream_.Backlog().IsFull())
                HoldReceive(true);
            return Attempt::Connected;
        }
        ReportLastError(result, Text::NoErrorInfo);
    }
    // Every failure after the dial parameters were read comes through here, a failed dial
    // included.
    Hangup();
    return EngineCode(result) == ComCode::UserStopped ? Attempt::Stopped : Attempt::Failed;
}

ComResult CZelCom::Dial(ConnectionType type, QWidget* owner, ComErrorInfo& error)
{
    // The host's protocol needs these, whatever the connection was set up with.
    comm_.Parity = Parity::None;
    comm_.DataBits = DataBits::Eight;
    comm_.StopBits = StopBits::One;
    comm_.FlowControl = FlowControl::Hardware;
    comm_.uTimer = kPollMilliseconds;
    comm_.uTxBufferSize = kBufferSize;
    comm_.uRcvBufferSize = kBufferSize;
    dial_.OwnerWindow = owner;
    if (Settings().debug.DetailProcess)
        dial_.DialMode = DialMode::AutomaticWithDetail;
    DumpCommInfo();

    const CallbackInfo callback{
        .Proc = OnLinkEvent, .Task = QCoreApplication::applicationPid(), .Kind = CallerKind::Task};
    ComDialRequest request{.Callback = &callback,
                           .ConnectionType = type,
                           .ConnectionIdOut = &connectionId_,
                           .CommInfoRecord = &comm_,
                           .CommDialInfoRecord = &dial_};
    SetField(request.WorkingDir, Paths().commDirectory.toStdString());
    return COM_DIAL(&request, &error);
}

// False only without a connection. True does not mean that the text went out, since it is also
// returned after the line has failed.
bool CZelCom::Send(const QByteArray& text)
{
    if (!connected_)
        return false;
    // What arrived before the line failed is still interpreted, but its answers have nowhere to go.
    if (lineFailed_)
        return true;
    // The two-byte go-on reply leaves as four bytes: 02 1B 2B 0D.
    const QByteArray framed = kStartOfCommand + text + '\r';
    const ComResult result = COM_SEND(connectionId_, framed.data(), static_cast<std::int16_t>(framed.size()));
    // lineFailed_ is shared with OnLinkEvent, so whichever notices the failure first reports it
    // and the other keeps quiet.
    if (result != 0 && !std::exchange(lineFailed_, true)) {
        ReportLastError(result, Text::SendFailed);
        PostDisconnect();
    }
    return true;
}

void CZelCom::Hangup()
{
    COM_HANGUP(connectionId_);
    connected_ = false;
    // This also voids a failure notice that is still waiting, since OnLinkFailure does nothing
    // once the flag is clear.
    lineFailed_ = false;
}

void CZelCom::PostDisconnect()
{
    stream_.ResetOnDisconnect();
    PostCommandToFrame(Command::RetrieveImagesEnd);
    RequestDisconnect();
}

void CZelCom::OnLinkFailure(const QString& message)
{
    stream_.WhenInterpreted([this, message] {
        // The notice may have waited long behind other data, and by now the user may have signed
        // off or a disconnect may be under way.
        if (!lineFailed_ || Status().disconnectRequested || Status().disconnecting)
            return;
        // The stream is reset before the box opens, because events go on being handled while it is
        // up.
        stream_.ResetOnDisconnect();
        AppMessageBox(nullptr, message);
        // The user may have signed off while the box was waiting behind a dialog.
        if (lineFailed_)
            PostDisconnect();
    });
}

// Runs inside a handler's poll, so it only posts.
ComResult CZelCom::OnLinkEvent(std::int16_t, std::int16_t event, std::int16_t status, const char* data,
                               std::int16_t length)
{
    QString failure;
    bool closedInOrder = false;
    if (event == CMC_EVENT_DATA) {
        // Data may come before Connect has set this, and Send would refuse the answers to it.
        instance->connected_ = true;
        if (Settings().debug.DumpComBuf)
            DebugLogValue("\nCom Buffer Length is: ", length);
        // Counted at once, so that the read which passes the bound is the last.
        PostToFrame(UWM_COMMDATA{QByteArray(data, length), instance->stream_.Backlog().Hold(length)});
    } else if (event == CMC_EVENT_LINE_STATUS) {
        if (Settings().debug.LineStatus)
            DebugLog(Format("LineStatus::extended_error is: %d", status));
        if (status != kLineWorking)
            failure = LoadText(Text::LineProblem);
        closedInOrder = status == kLineClosedInOrder;
    } else if (event == kEventError) {
        failure = Format("Error detected in communication callback.\nExtended error #%d", status);
    }

    if (failure.isEmpty())
        return 0;
    // Only the first failure is posted; later ones just return the lost line.
    if (!std::exchange(instance->lineFailed_, true)) {
        // A host that has closed its side in order can send nothing more, and all that it sent has come: that
        // is interpreted and written before the news. A line that broke leaves the print text that is still
        // queued unwritten, through a flag that the stream reads as it reaches it.
        if (!closedInOrder)
            instance->stream_.OnLineLost();
        PostToFrame(LinkFailure{failure});
    }
    return kLineLost;
}

void CZelCom::HoldReceive(bool hold)
{
    // Refused only without an open link, and then there is nothing to hold.
    COM_HOLDRECEIVE(connectionId_, hold);
}

void CZelCom::ReportLastError(ComResult result, Text withoutRecord)
{
    // The error record is looked up by connection, so callers use this before Hangup.
    ComErrorInfo error{};
    if (COM_GETERRORINFO(connectionId_, &error) == 0)
        ReportCommError(error, result);
    else
        ShowMessage(withoutRecord);
}

// Dial calls this before net_ is filled for the connection being tried, so only the dump made just
// before the logon shows the current logon values.
void CZelCom::DumpCommInfo() const
{
    if (!Settings().debug.CommInfo)
        return;
    for (const QString& line :
         {QString("<DotIdentifier: " + dotId_ + "> "), Describe(comm_), Describe(dial_), Describe(net_)})
        AddMessageLine(line);
}

} // namespace korva
