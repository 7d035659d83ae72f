// Stands in for the main program: calls the script engine with a connection's records, and collects its
// events.
#pragma once

#include "include/dialscpt.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace korva::test {

inline constexpr char kCommDirectory[] = "C:\\KORVA\\COMM\\";

// One at a time. The records start out as those of a direct connection to the loopback interface.
class Caller {
public:
    explicit Caller(ConnectionType connectionType, int port = 0);
    ~Caller();

    // Each keeps the call's error record.
    ComCode Dial();
    ComCode Logon();
    ComCode SignOn();
    ComCode Send(const QByteArray& bytes);

    ConnectionType type;
    CommInfo comm;
    CommDialInfo dial{};
    CommNetInfo net{};
    CallbackInfo callback;

    std::int16_t id = 0;
    ComErrorInfo error{};
    QByteArray received;
    QList<ChcLineStatus> statuses;
    std::function<void()> onData;

private:
    static std::int32_t OnEvent(std::int16_t, std::int16_t event, std::int16_t code, const char* data,
                                std::int16_t length);
    ComCode Keep(ComResult result);
};

} // namespace korva::test
