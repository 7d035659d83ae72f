// The two handlers that stand on NASI.
#include "comm/hndnasi/nasi_request.h"
#include "comm/hndnwc/nwc_request.h"
#include "platform/secrets.h"
#include "tests/comm/fakes/peers.h"
#include "tests/comm/manager/manager_test.h"

#include <QCheckBox>
#include <QLineEdit>

namespace korva::test {
namespace {

using testing::ElementsAre;

constexpr char kLoginSection[] = "Netware Connect Info";
// From: openssl passwd -6 -salt korva opensesame
constexpr char kPasswordHash[] =
    "$6$korva$VRK.cy9QN/Zs/ZiwMKeVU8dUarWcxwLXKwnWpJcLzs3G78vZm3R5DEj3hB.P39MIt3TC.prRFD4vSTO/OSb7N/";

QByteArray Text(const NasiName& name)
{
    return {name.data(), std::ssize(name)};
}

// The order is rate, word length, stop bits, parity, unlike CmcOpenParams, where parity comes
// before the data bits.
std::array<int, 4> Codes(const NasiLine& line)
{
    return {line.rate, line.wordLength, line.stopBits, line.parity};
}

TEST(NasiRequests, TheNamePatterns)
{
    // A dot stands for '?'. The 30 characters are 8 for the server, 8 for the general and 14 for
    // the specific name. NasiPattern turns "my server" into MY_SERVER, whose ninth character runs
    // on into the empty general part, while NwcPattern keeps case and space and cuts after eight.
    const std::array<const char*, 5> cases[] = {
        {"SRV1", "PORT", "", "SRV1....PORT..................", "SRV1....PORT.................."},
        {"my server", "", "", "MY_SERVER.....................", "my serve......................"},
        {"CONNECT1", "", "MODEMS", "CONNECT1........MODEMS........", "CONNECT1........MODEMS........"},
        {"", "LONGGENERAL", "A-SPECIFIC-NAME", "........LONGGENEA-SPECIFIC-NAM",
         "........LONGGENEA-SPECIFIC-NAM"}};
    for (const auto& [server, general, specific, nasi, nwc] : cases) {
        CmcOpenParams params{};
        SetField(params.ServerName, server);
        SetField(params.Target, general);
        SetField(params.Reserved1, specific);
        EXPECT_EQ(Text(NasiPattern(params)), QByteArray(nasi).replace('.', '?'));
        EXPECT_EQ(Text(NwcPattern(params)), QByteArray(nwc).replace('.', '?'));
    }
}

TEST(NasiRequests, TheLineCodes)
{
    // With eight data bits and more than one stop bit NASI has word length 2 where NetWareConnect
    // has 3. The last case gives the same NASI codes as the first, 16, 3, 0, 0, while
    // NetWareConnect codes seven bits, two stop bits and space parity as 2, 2 and 4.
    const std::tuple<CmcOpenParams, std::array<int, 4>, std::array<int, 4>> cases[] = {
        {{1, BaudRate::B256000, Parity::None, DataBits::Eight, StopBits::One}, {16, 3, 0, 0}, {18, 3, 0, 0}},
        {{1, BaudRate::B1200, Parity::Even, DataBits::Eight, StopBits::Two}, {7, 2, 2, 2}, {7, 3, 2, 2}},
        {{1, BaudRate::B2400, Parity::None, DataBits::Eight, StopBits::OneAndAHalf},
         {10, 2, 1, 0},
         {10, 3, 1, 0}},
        {{1, BaudRate::B56000, Parity::Space, DataBits::Seven, StopBits::Two}, {16, 3, 0, 0}, {17, 2, 2, 4}}};
    for (const auto& [params, nasi, nwc] : cases) {
        EXPECT_EQ(Codes(NasiLineOf(params)), nasi);
        EXPECT_EQ(Codes(NwcLineOf(params)), nwc);
    }
}

class Nasi : public Manager {
protected:
    Nasi()
    {
        // LINE1 refuses, so OFFICE and MODEMS reach host_ only by going on to LINE2. PRINTERS
        // leads to other_, which shows when the general name is ignored.
        EnterEndpoint("NASI", "OFFICE,MODEMS,LINE1", refusing_.Port());
        EnterEndpoint("NASI", "OFFICE,PRINTERS,LINE1", other_.Port());
        EnterEndpoint("NASI", "OFFICE,MODEMS,LINE2", host_.Port());
        EnterEndpoint("NASI", "VAULT,HOST,LINE1", refusing_.Port());
        EnterEndpoint("NASI", "VAULT,HOST,LINE2", host_.Port(), "login");
        WinIni().Write("NASI Users", "ann", kPasswordHash);
    }

    CmcCode OpenVault() { return Open(ConnectionType::NetWareConnect, "VAULT"); }

    static void LogIn(QDialog& dialog, const QString& password)
    {
        Child<QLineEdit>(dialog, "user").setText("ann");
        Child<QLineEdit>(dialog, "password").setText(password);
        Click(dialog, "login");
    }

    const Profile ini_{"C:\\KORVA\\COMM\\connmgr.ini"};
    // These are constructed before the constructor's body asks for their ports, and destroyed
    // before ~Manager() cleans up the lines.
    RefusingPort refusing_;
    LoopbackPeer other_;
    LoopbackPeer host_;
    User user_;
};

TEST_F(Nasi, BothWalkPastABusyServiceAndSayWhyNoneIsLeft)
{
    const std::tuple<ConnectionType, const char*, const char*> cases[] = {
        {ConnectionType::Nasi, "50 VC_QUERY -5", "48 VC_QUERY -12"},
        {ConnectionType::NetWareConnect, "125 Netware Connect Name Service Query 249",
         "130 Netware Connect Initialize 0"}};
    for (const auto& [type, unknown, busy] : cases) {
        // The entries are in upper case. NwcPattern does not change case, so for NetWareConnect
        // the comparison itself has to ignore it.
        ASSERT_EQ(Open(type, "office", "modems"), CmcCode::Ok);
        EXPECT_TRUE(WaitFor([&] { return host_.HasClient(); }));
        EXPECT_FALSE(other_.HasClient());
        EXPECT_EQ(CMCBREAK(1, 0), CmcCode::Ok);

        EXPECT_EQ(Open(type, "HOME"), CmcCode::TransportFailed);
        EXPECT_EQ(Fault(), unknown);
        // The full name matches only the refusing entry, so nothing is left to go on to, and the
        // fault is that of a busy service, not of an unknown one.
        EXPECT_EQ(Open(type, "OFFICE", "MODEMS", "LINE1"), CmcCode::TransportFailed);
        EXPECT_EQ(Fault(), busy);
        // Waits until the peer has seen the old connection close, so that HasClient() in the next
        // round can only mean the new one.
        EXPECT_TRUE(WaitFor([&] { return !host_.HasClient(); }));
    }
    EXPECT_EQ(Open(ConnectionType::NetWareConnect, "", "MODEMS", "LINE1"), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "130 Netware Connect Initialize 249");
}

TEST_F(Nasi, NoCircuitIsHadOnceTheServicesAreGone)
{
    const std::tuple<ConnectionType, CmcCode, const char*, const char*> cases[] = {
        {ConnectionType::Nasi, CmcCode::TransportFailed, "44 VC_ALLOC -1", "hndnasi2"},
        {ConnectionType::NetWareConnect, CmcCode::NoFreeSlot, "122 Netware Connect VC Allocation 201",
         "hndnwc"}};
    for (const auto& [type, code, fault, sourceFile] : cases) {
        EnterEndpoint("NASI", "OFFICE,MODEMS,LINE2", host_.Port());
        init_.ConnectionType = type;
        ASSERT_EQ(Init(), CmcCode::Ok);
        // Comes between Init() and CMCOPEN, so that the line is set up while a service exists and
        // the failure falls into the open.
        WinIni().Edit([](IniText& text) { text.RemoveSection("NASI"); });
        EXPECT_EQ(CMCOPEN(1, &open_), code);
        EXPECT_EQ(Fault(), fault);
        EXPECT_STREQ(error_.SourceFile, sourceFile);
        EXPECT_EQ(CMCCLEANUP(1), CmcCode::Ok);
    }
}

TEST_F(Nasi, ASendGoesInPiecesWithEventsBetweenThem)
{
    ASSERT_EQ(Open(ConnectionType::Nasi, "OFFICE", "MODEMS"), CmcCode::Ok);
    QList<qsizetype> arrived{0};
    QTimer betweenPieces;
    betweenPieces.callOnTimeout([&] {
        // CMCSEND lets this timer fire between two pieces. Waiting for the last piece to arrive
        // makes the counts exact: 498, then 996, and the remaining 4 bytes come after the last
        // gap.
        EXPECT_TRUE(WaitFor([&] { return host_.Received().size() > arrived.last(); }));
        arrived << host_.Received().size();
    });
    betweenPieces.start(0);
    ASSERT_EQ(CMCSEND(1, QByteArray(1000, 'a'), 1000), CmcCode::Ok);
    // Stopped before the WaitFor below, which handles events and would let the timer add to
    // arrived.
    betweenPieces.stop();
    EXPECT_THAT(arrived, ElementsAre(0, 498, 996));
    EXPECT_TRUE(WaitFor([&] { return host_.Received().size() == 1000; }));
}

TEST_F(Nasi, NetWareConnectDeliversWaitingDataBeforeASendAndFailsOneOnADeadLine)
{
    open_.uTimer = 30'000;
    ASSERT_EQ(Open(ConnectionType::NetWareConnect, "OFFICE", "MODEMS"), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([&] { return host_.HasClient(); }));
    host_.Send("early");
    // No event is dispatched here, so only a send can deliver them.
    for (int sends = 0; events_.isEmpty() && sends < 100'000; ++sends)
        ASSERT_EQ(CMCSEND(1, "a", 1), CmcCode::Ok);
    EXPECT_THAT(events_, ElementsAre("early"));

    host_.Disconnect();
    // The first sends after a disconnect can still succeed, as the loss is noticed only later, so
    // the send is repeated until it fails.
    EXPECT_TRUE(WaitFor([] { return CMCSEND(1, "a", 1) == CmcCode::TransportFailed; }));
    EXPECT_EQ(Fault(), "123 Netware Connect Write 248");
}

TEST_F(Nasi, ALoginIsRetriedAndSavedSealedAndThenMadeAutomatically)
{
    // The dialog runs inside CMCOPEN, so its answers are set up beforehand. One dialog takes both
    // attempts, with the box between them.
    user_.ExpectDialog("NWCLOGIN", [](QDialog& dialog) {
        Click(dialog, "savePassword");
        LogIn(dialog, "wrong");
        LogIn(dialog, "opensesame");
    });
    user_.ExpectBox("Login Failed");
    ASSERT_EQ(OpenVault(), CmcCode::Ok);
    EXPECT_EQ(ini_.String(kLoginSection, "SavePassword"), "1");
    EXPECT_EQ(Unseal(ini_.String(kLoginSection, "Password")), "opensesame");
    EXPECT_FALSE(GetFile(ini_.Path()).contains("opensesame"));

    // No dialog is expected from here on: the saved password is used by itself, and a wrong one
    // fails the open with 165 instead of asking.
    ini_.WriteInt(kLoginSection, "Autologin", 1);
    EXPECT_EQ(OpenVault(), CmcCode::Ok);
    ini_.Write(kLoginSection, "Password", "wrong");
    EXPECT_EQ(OpenVault(), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "124 Netware Connect Name Service Query 165");
}

TEST_F(Nasi, ALoginCanBeGivenUpAndAGlobalOneServesTheInterruptToo)
{
    user_.ExpectDialog("NWCLOGIN", [](QDialog& dialog) { Click(dialog, "cancel"); });
    EXPECT_EQ(OpenVault(), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "124 Netware Connect Name Service Query -10");

    // Nobody has the empty name, whose hash would be empty.
    user_.ExpectDialog("NWCLOGIN", [](QDialog& dialog) { Click(dialog, "login"); });
    user_.ExpectBox("Login Failed", QMessageBox::Cancel);
    EXPECT_EQ(OpenVault(), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "124 Netware Connect Name Service Query -15");
    EXPECT_EQ(Open(ConnectionType::Nasi, "VAULT"), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "12 VC_INIT 164");

    // At 2 the click on savePassword has no effect: the value stays and no password is written.
    ini_.WriteInt(kLoginSection, "SavePassword", 2);
    user_.ExpectDialog("NWCLOGIN", [](QDialog& dialog) {
        Click(dialog, "savePassword");
        Click(dialog, "globalFlag");
        LogIn(dialog, "opensesame");
    });
    EXPECT_EQ(OpenVault(), CmcCode::Ok);
    EXPECT_EQ(ini_.Int(kLoginSection, "SavePassword"), 2);
    EXPECT_FALSE(ini_.Keys(kLoginSection).contains("Password"));
    // The same open failed with 164 above; it succeeds now because the login made with globalFlag
    // also counts for it.
    EXPECT_EQ(Open(ConnectionType::Nasi, "VAULT"), CmcCode::Ok);
}

} // namespace
} // namespace korva::test
