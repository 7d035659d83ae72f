// The program's one link to the host: chooses a connection, dials, logs on, sends and hangs up.
#pragma once

#include "app/host/host_backlog.h"
#include "app/host/net_cfg.h"
#include "app/support/string_table.h"
#include "include/dialscpt.h"

#include <QByteArray>

namespace korva {

class CBstream;

// To the main frame, which hands the bytes to the stream.
struct UWM_COMMDATA {
    static constexpr int kType = 0x499;
    QByteArray data;
    HostBacklog::Share held; // from the moment the block left the line
};

// To the main frame, which calls OnLinkFailure. It takes its turn behind the data that came before it.
struct LinkFailure {
    static constexpr int kType = 0x601;
    QString message;
};

// There is one at a time, because the script engine's callback carries no context.
class CZelCom {
public:
    explicit CZelCom(CBstream& stream);
    ~CZelCom();

    // These explain their failures to the user.
    bool LoadNetCfg(NetCfg::HelpCallback onSetupHelp) { return netCfg_.Load(onSetupHelp); }
    void ShowConnectionSetup(QWidget* owner) { netCfg_.DisplayDialog(owner); }
    // Tries the primary connection, then at most one backup.
    bool Connect(QWidget* owner);

    bool IsConnected() const { return connected_; }
    // Replaces the client-type identifier that the kind of connection would give; empty for none.
    void SetDotId(const QString& dotId) { dotIdOverride_ = dotId; }
    // What the logon sends after the script, so that the host knows the kind of client and line.
    QString ClientTypeIdentifier(ConnectionType type) const;

    // Frames and sends a command. False only when not connected: a failure is reported, and disconnects.
    bool Send(const QByteArray& text);
    void Hangup();
    void PostDisconnect();
    // Tells the user and disconnects, unless the host had ended the session before it closed the line.
    void OnLinkFailure(const QString& message);

private:
    enum class Attempt { Connected, Failed, Stopped };

    static ComResult OnLinkEvent(std::int16_t id, std::int16_t event, std::int16_t status, const char* data,
                                 std::int16_t length);

    Attempt GetConnected(ConnectionEntry entry, QWidget* owner);
    ComResult Dial(ConnectionType type, QWidget* owner, ComErrorInfo& error);
    void ReportLastError(ComResult result, Text withoutRecord);
    void DumpCommInfo() const;
    // Stops or resumes reading from the line as the stream's backlog fills and drains.
    void HoldReceive(bool hold);

    CBstream& stream_;
    NetCfg netCfg_;
    bool connected_ = false;
    bool lineFailed_ = false;
    QString dotIdOverride_;
    QString dotId_;
    CommInfo comm_{};
    CommDialInfo dial_{};
    CommNetInfo net_{};
    std::int16_t connectionId_ = 0;
};

} // namespace korva
