// The connections that run on our own drivers, and Telnet, from the Communications dialog to the practice
// host.
#include "tests/app/client_fixture/client.h"
#include "tests/comm/fakes/far_end.h"
#include "tests/tools/practice_host_fixture/practice_host.h"

#include <QComboBox>
#include <QLineEdit>

namespace korva::test {
namespace {

// Registers both dialogs before the command is sent, because "edit" in the first opens the second
// while the first is still up.
void Choose(Client& client, User& user, ConnectionType type, const std::string& serverName,
            const std::string& target)
{
    user.ExpectDialog("communicationSetup", [](QDialog& dialog) {
        Click(dialog, "edit");
        Click(dialog, "ok");
    });
    user.ExpectDialog("connectionDialog", [&](QDialog& dialog) {
        auto& kind = Child<QComboBox>(dialog, "kind");
        // Selected by the stored type, so the order of the entries in the box does not matter.
        kind.setCurrentIndex(kind.findData(static_cast<int>(type)));
        Child<QLineEdit>(dialog, "serverName").setText(serverName.c_str());
        Child<QLineEdit>(dialog, "target").setText(target.c_str());
        Child<QLineEdit>(dialog, "phoneNumber").setText("3110");
        Click(dialog, "ok");
    });
    client.Do(Command::Communications);
    // The handlers refer to this function's parameters, so it waits until both have run.
    EXPECT_TRUE(WaitFor([&] { return user.Done(); }));
}

class OwnDriver : public testing::TestWithParam<ConnectionType> {};

TEST_P(OwnDriver, IsChosenInTheDialogAndLeadsToThePracticeHost)
{
    const PracticeHost host;
    const FarEnd end(GetParam());
    // The far end passes the driver's traffic on to the practice host, so a complete session can
    // run over it.
    end.peer->RelayTo(host.Port());
    Client client;
    User user;
    Choose(client, user, GetParam(), end.serverName, end.target);

    EXPECT_TRUE(client.SignOnAndSearch());
    // Finding the search word at the far end proves that the session really went through it.
    EXPECT_THAT(end.peer->Received(), Has("tidal"));
}

TEST(Telnet, SignsOnAfterASubnegotiationThatEndsWithoutIac)
{
    const PracticeHost host;
    // The subnegotiation ends with f0 alone, without the ff that Telnet puts before it. A client
    // that insisted on the pair would take the sign-on that follows as part of it.
    LoopbackPeer peer(QByteArray::fromHex("fffa 18 01 f0"));
    peer.RelayTo(host.Port());
    Client client;
    User user;
    Choose(client, user, ConnectionType::Telnet, "127.0.0.1", std::to_string(peer.Port()));

    EXPECT_TRUE(client.SignOnAndSearch());
}

// Runs the test once for each type. The names must differ, as googletest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Transports, OwnDriver,
                         testing::Values(ConnectionType::Int14, ConnectionType::Nasi,
                                         ConnectionType::NetWareConnect, ConnectionType::X25,
                                         ConnectionType::IbmAcs),
                         [](const auto& each) { return HandlerName(each.param); });

} // namespace
} // namespace korva::test
