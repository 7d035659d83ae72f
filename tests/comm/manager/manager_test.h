// The fixture of the tests that call the manager, with the real handlers behind it.
#pragma once

#include "include/connmgr.h"
#include "include/text_field.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "tests/support/testing.h"

namespace korva::test {

class Manager : public testing::Test {
protected:
    Manager()
    {
        InstallDrive();
        SetField(init_.Directory, "C:\\KORVA\\COMM");
        SetField(open_.ServerName, "127.0.0.1");
        // The callback gets no pointer to the fixture, so both are static and would carry over
        // from the previous test unless emptied here.
        events_.clear();
        onEvent_ = {};
    }

    ~Manager() override
    {
        for (int id = 1; id <= kMaxConnections; ++id)
            CMCCLEANUP(id);
        // Objects that were given to deleteLater() go away only when this event is processed, so
        // it is forced before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CmcCode Init() { return CMCINIT(&init_, &error_); }

    CmcCode Open(ConnectionType type, int port = 0)
    {
        init_.ConnectionType = type;
        SetField(open_.Target, std::to_string(port));
        EXPECT_EQ(Init(), CmcCode::Ok);
        return CMCOPEN(init_.ConnectionId, &open_);
    }

    // For the handlers that find their line by these names.
    CmcCode Open(ConnectionType type, const char* server, const char* target = "", const char* reserved1 = "")
    {
        CMCCLEANUP(1);
        init_.ConnectionType = type;
        SetField(open_.ServerName, server);
        SetField(open_.Target, target);
        SetField(open_.Reserved1, reserved1);
        EXPECT_EQ(Init(), CmcCode::Ok);
        return CMCOPEN(1, &open_);
    }

    // The number of the last failure, found by its text, with the call's name and its extended error.
    QString Fault()
    {
        // Error() has to come first, since it fills error_, from which the name and the extended
        // error are taken below. The first key whose text begins the message wins: KORERR50 with
        // VC_QUERY and -5 gives "50 VC_QUERY -5". Without a match the message itself is returned.
        const QString message = Error().Message;
        const Profile ini("C:\\KORVA\\COMM\\connmgr.ini");
        for (const QString& key : ini.Keys("KORERR")) {
            if (message.startsWith(ini.String("KORERR", key)))
                return Format("%s %s %d", QString(key).remove("KORERR"), error_.FunctionName,
                              error_.ExtendedError);
        }
        return message;
    }

    const CmcErrorInfo& Error()
    {
        CMCGET_ERROR_INFO(init_.ConnectionId, &error_);
        return error_;
    }

    static std::int32_t Record(std::int16_t, std::int16_t event, std::int16_t code, const char* data,
                               std::int16_t length)
    {
        events_ << (event == CMC_EVENT_DATA          ? QByteArray(data, length)
                    : event == CMC_EVENT_LINE_STATUS ? "status " + QByteArray::number(code)
                                                     : "failure " + QByteArray::number(event));
        // Runs after the event is stored, so the hook already finds it in events_.
        if (onEvent_)
            onEvent_();
        return 0;
    }

    static inline QByteArrayList events_;
    static inline std::function<void()> onEvent_;
    CmcInitParams init_{0, Record, ConnectionType::Tcp, 4096, 4096};
    CmcOpenParams open_{.CommPort = 1, .Parity = Parity::None, .DataBits = DataBits::Eight, .uTimer = 10};
    CmcErrorInfo error_{};
};

} // namespace korva::test
