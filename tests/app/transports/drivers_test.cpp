// The connections that run on our own drivers, from the Communications dialog to the practice host.
#include "tests/app/client_fixture/client.h"
#include "tests/comm/fakes/far_end.h"
#include "tests/tools/practice_host_fixture/practice_host.h"

#include <QComboBox>
#include <QLineEdit>

namespace korva::test {
namespace {

class OwnDriver : public testing::TestWithParam<ConnectionType> {};

TEST_P(OwnDriver, IsChosenInTheDialogAndLeadsToThePracticeHost)
{
    const PracticeHost host;
    const FarEnd end(GetParam());
    end.peer->RelayTo(host.Port());
    Client client;
    User user;

    user.ExpectDialog("communicationSetup", [](QDialog& dialog) {
        Click(dialog, "edit");
        Click(dialog, "ok");
    });
    user.ExpectDialog("connectionDialog", [&](QDialog& dialog) {
        auto& kind = Child<QComboBox>(dialog, "kind");
        kind.setCurrentIndex(kind.findData(static_cast<int>(GetParam())));
        Child<QLineEdit>(dialog, "serverName").setText(end.serverName.c_str());
        Child<QLineEdit>(dialog, "target").setText(end.target.c_str());
        Child<QLineEdit>(dialog, "phoneNumber").setText("3110");
        Click(dialog, "ok");
    });
    client.Do(Command::Communications);
    ASSERT_TRUE(WaitFor([&] { return user.Done(); }));

    EXPECT_TRUE(client.SignOnAndSearch());
    EXPECT_THAT(end.peer->Received(), Has("tidal"));
}

INSTANTIATE_TEST_SUITE_P(Transports, OwnDriver,
                         testing::Values(ConnectionType::Int14, ConnectionType::Nasi,
                                         ConnectionType::NetWareConnect, ConnectionType::X25,
                                         ConnectionType::IbmAcs),
                         [](const auto& each) { return HandlerName(each.param); });

} // namespace
} // namespace korva::test
