// The fixture of the tests that go through the real libraries, from the script engine down to the wire.
#pragma once

#include "include/text_field.h"
#include "tests/comm/fakes/peers.h"
#include "tests/script/caller/caller.h"
#include "tests/support/testing.h"

namespace korva::test {

class ConnectionTest : public testing::Test {
protected:
    ConnectionTest() { InstallDrive(); }

    // Replaces the scripts of the direct connection, or of the direct network. The first step is [Start].
    static void UseDialScript(const QByteArray& steps) { UseScript("modems.ini", steps); }
    static void UseLogonScript(const QByteArray& steps) { UseScript("networks.ini", steps); }

    static QByteArray Log() { return GetFile(QString(kCommDirectory) + "sndrcv.txt"); }

    // Does something once, inside whichever wait of the engine is running when the condition comes true.
    void When(const std::function<bool()>& condition, const std::function<void()>& action)
    {
        auto* timer = new QTimer(&timers_);
        timer->callOnTimeout([=] {
            if (!condition())
                return;
            timer->stop();
            action();
        });
        timer->start(1);
    }

private:
    static void UseScript(const QString& file, const QByteArray& steps)
    {
        PutFile(kCommDirectory + file,
                "[INFO]\nx=1\n[DEFAULT START STEPS]\nhangup step=DONE\n"
                "[Direct]\nstart step=Start\n" +
                    steps);
    }

    QObject timers_;
};

class TcpConnectionTest : public ConnectionTest {
protected:
    LoopbackPeer host_;
    Caller caller_{ConnectionType::Tcp, host_.Port()};
};

} // namespace korva::test
