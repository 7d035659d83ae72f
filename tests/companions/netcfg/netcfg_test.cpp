/*
 * Tests the connection settings through the library's calls and through its set-up dialogs. The
 * fixture writes the modem and network lists, points COMMDIR at their folder and initializes the
 * library, whose connections live in an INI file beside them. Tests queue dialog handlers on user,
 * open the set-up dialog, and then read the result back by connection number or from the file
 * itself.
 */
#include "include/netcfg.h"

#include "include/text_field.h"
#include "platform/profile.h"
#include "tests/support/testing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <array>

namespace korva::test {
namespace {

using testing::ElementsAre;
using testing::Not;

constexpr char kFile[] = "C:\\KORVA\\COMM\\connections.ini";

// Global because the help callback captures nothing. Nothing clears it, so a second test that asks
// for help in the same process would have to do so first.
QList<NetCfgHelp> helpAsked;

void Type(const QDialog& dialog, const QString& edit, const QString& text)
{
    Child<QLineEdit>(dialog, edit).setText(text);
}

void Choose(const QDialog& dialog, const QString& box, const QString& text)
{
    Child<QComboBox>(dialog, box).setCurrentText(text);
    // A box that cannot be edited ignores a text that it does not list, so this check is what
    // catches a missing choice.
    EXPECT_EQ(Child<QComboBox>(dialog, box).currentText(), text);
}

QStringList Choices(const QDialog& dialog, const QString& name)
{
    QStringList texts;
    const auto& box = Child<QComboBox>(dialog, name);
    for (int index = 0; index < box.count(); ++index)
        texts << box.itemText(index);
    return texts;
}

class NetCfg : public testing::Test {
protected:
    NetCfg()
    {
        InstallDrive();
        // The value letter sorts the entries: those marked m are not offered in the boxes. A
        // network's name ends in its speed, so the two FarNet lines make one network with the
        // speeds 2400 and 256000.
        PutFile("C:\\KORVA\\COMM\\comprefs.ini",
                "[MODEM]\nDirect Connection=d\nManualDial=m\nFast Modem=f\n"
                "[NETWORK INFO]\nDirect9600=d\nManualLogon=m\nFarNet2400=f\nFarNet256000=f\n");
        // Must be set before cm_Initialize, since the directory below is given in terms of it.
        qputenv("COMMDIR", "C:\\KORVA\\COMM");
        NetCfgSetup setup{};
        setup.HelpCallback = [](NetCfgHelp topic) -> std::int16_t {
            helpAsked << topic;
            return 1;
        };
        SetField(setup.Directory, "%COMMDIR%\\");
        EXPECT_TRUE(cm_Initialize(&setup));
    }

    // The primary connection comes first and the backup second, with 0 where there is none.
    static std::array<ConnectionEntry, 2> Roles()
    {
        std::array<ConnectionEntry, 2> list{};
        EXPECT_TRUE(GetConnectionList(list.data(), GetConnectionListSize()));
        return list;
    }

    bool Fetch(ConnectionEntry entry)
    {
        return GetCommDialParam(&comm, &dial, &type, entry) && GetCommLogonParam(&net, entry);
    }

    // Presses a button of the set-up dialog, works the connection dialog that it opens, and saves.
    void Work(const QString& button, std::function<void(QDialog&)> action, const QStringList& boxes = {})
    {
        // The connection dialog opens inside the first Click and has closed by the second. Even
        // when the action cancels it, the set-up dialog still ends with OK and saves the file. The
        // boxes must be listed in the order in which the action provokes them.
        user.ExpectDialog("communicationSetup", [button](QDialog& dialog) {
            Click(dialog, button);
            Click(dialog, "ok");
        });
        user.ExpectDialog("connectionDialog", std::move(action));
        for (const QString& text : boxes)
            user.ExpectBox(text);
        EXPECT_TRUE(DisplayDialog(nullptr));
    }

    User user;
    CommInfo comm{};
    CommDialInfo dial{};
    CommNetInfo net{};
    ConnectionType type{};
};

TEST_F(NetCfg, FirstRunLeadsToThePracticeHost)
{
    // With no connections.ini yet, the library offers one connection to this machine as primary
    // and no backup.
    EXPECT_EQ(GetNumConnections(), 1);
    EXPECT_THAT(Roles(), ElementsAre(1, 0));
    ASSERT_TRUE(Fetch(1));
    EXPECT_EQ(type, ConnectionType::Tcp);
    EXPECT_EQ(FieldText(dial.ServerName), "127.0.0.1");
    EXPECT_EQ(FieldText(dial.Target), "7440");
    EXPECT_FALSE(Fetch(2));

    cm_Terminate();
    EXPECT_FALSE(Fetch(1));
}

TEST_F(NetCfg, ReadsAndKeepsAFileWrittenByHand)
{
    // Only 7 and 8 count as connections: 0, 07 and X are no valid numbers, while the case of the
    // section name does not matter. 65538 is 65536 + 2, so a speed cut to sixteen bits would pass
    // for code 2.
    PutFile(kFile,
            "; ours\n[connections]\nprimary=7\n[Connection0]\n[Connection07]\n[ConnectionX]\n"
            "[CONNECTION7]\nConnectionType=9\nBaud=65538\nNote=x\nNetPassword=plain\nPhoneNumber=" +
                QByteArray(60, '5') + "\n[Connection8]\nNetPassword=sealed:byAnother\n");
    EXPECT_EQ(GetNumConnections(), 2);
    ASSERT_TRUE(Fetch(7));
    EXPECT_GT(comm.Baud, BaudRate::B256000);
    // Sixty digits are cut to the 39 that the field gives back.
    EXPECT_EQ(FieldText(dial.PhoneNumber).size(), 39U);
    EXPECT_EQ(FieldText(net.NetPassword), "plain");

    // Nothing is edited, yet saving must seal the plain password and still keep comments, unknown
    // keys, odd values and the password that it cannot read.
    Work("edit", [](QDialog& dialog) { Click(dialog, "cancel"); });
    for (const char* kept : {"; ours", "Note=x", "ConnectionType=9", "sealed:byAnother"})
        EXPECT_THAT(GetFile(kFile), Has(kept));
    EXPECT_THAT(GetFile(kFile), Not(Has("plain")));
}

TEST_F(NetCfg, AddsAConnectionOnceItsFieldsAreSound)
{
    // Three of the four OK clicks are refused, in the order of the boxes passed to Work: the name
    // is taken, 65536 is one above the last port, and FarNet does not run at the speed first
    // shown.
    const auto fillIn = [](QDialog& dialog) {
        EXPECT_THAT(Choices(dialog, "modem"), ElementsAre("Direct Connection", "Fast Modem"));
        EXPECT_THAT(Choices(dialog, "network"), ElementsAre("Direct", "FarNet"));
        Type(dialog, "name", "practice host");
        Click(dialog, "ok");
        Type(dialog, "name", "Office");
        Type(dialog, "serverName", "example");
        Type(dialog, "target", "65536");
        Click(dialog, "ok");
        Choose(dialog, "kind", "Serial port");
        Choose(dialog, "commPort", "COM2");
        Choose(dialog, "modem", "Fast Modem");
        Choose(dialog, "network", "FarNet");
        Type(dialog, "phoneNumber", "555 0100");
        Type(dialog, "password", "hush");
        Click(dialog, "ok");
        Choose(dialog, "speed", "2400");
        Click(dialog, "ok");
    };
    Work("add", fillIn, {"already has this name", "from 1 to 65535", "speeds: 2400, 256000"});

    ASSERT_TRUE(Fetch(2));
    EXPECT_EQ(type, ConnectionType::Serial);
    EXPECT_EQ(comm.CommPort, 2);
    EXPECT_EQ(comm.Baud, BaudRate::B2400);
    // "example" was typed before the kind became a serial port, which has no server, so it must
    // not be stored.
    EXPECT_EQ(FieldText(dial.ServerName), "");
    EXPECT_EQ(FieldText(dial.PhoneNumber), "555 0100");
    EXPECT_EQ(FieldText(dial.ModemName), "Fast Modem");
    EXPECT_EQ(FieldText(net.NetPassword), "hush");
    EXPECT_THAT(GetFile(kFile), Not(Has("hush")));
}

TEST_F(NetCfg, EachKindShowsItsOwnFieldsAndEachPageItsOwnHelp)
{
    // Fields are looked up as substrings of these lists, which works because no field name is part
    // of another.
    const std::pair<QString, QString> kinds[] = {
        {"Serial port", "commPort phoneNumber speed"},
        {"NASI", "serverName target reserved1 phoneNumber speed"},
        {"IBM ACS", "serverName target phoneNumber speed"},
        {"X.25", "serverName target reserved1 reserved2 phoneNumber"},
        {"Telnet", "serverName target"},
    };
    Work("edit", [&](QDialog& dialog) {
        for (const auto& [kind, fields] : kinds) {
            Choose(dialog, "kind", kind);
            for (const char* field :
                 {"commPort", "serverName", "target", "reserved1", "reserved2", "phoneNumber", "speed"})
                EXPECT_EQ(Child(dialog, field).isVisible(), fields.contains(field))
                    << qPrintable(kind) << field;
        }
        // The help topic follows the page in front, so the same button asks for two different
        // topics.
        Click(dialog, "help");
        Child<QTabWidget>(dialog, "pages").setCurrentWidget(&Child(dialog, "networkPage"));
        Click(dialog, "help");
        Click(dialog, "cancel");
    });
    EXPECT_THAT(helpAsked, ElementsAre(NetCfgHelp::Connection, NetCfgHelp::Network));
}

TEST_F(NetCfg, AKindWithoutASpeedGetsOneThatItsNetworkHas)
{
    // The first-run connection is TCP, and the test sets no speed. Moving it to FarNet must still
    // leave a speed that FarNet has, here 2400.
    Work("edit", [](QDialog& dialog) {
        Choose(dialog, "network", "FarNet");
        Click(dialog, "ok");
    });
    ASSERT_TRUE(Fetch(1));
    EXPECT_EQ(comm.Baud, BaudRate::B2400);
}

TEST_F(NetCfg, PrimaryAndBackupStayTwoConnectionsThatExist)
{
    // The connection is written straight to the file with nothing but a name, beside the first-run
    // connection 1.
    Profile(kFile).Write("Connection5", "Name", "Spare");
    const auto change = [&](const std::function<void(QDialog&)>& action, const char* button = "ok") {
        user.ExpectDialog("communicationSetup", [&](QDialog& dialog) {
            action(dialog);
            Click(dialog, button);
        });
        // The result is not checked because one of the calls below ends with cancel.
        DisplayDialog(nullptr);
        return Roles();
    };
    const auto remove = [](QDialog& dialog) { Click(dialog, "remove"); };

    EXPECT_THAT(change([](QDialog& dialog) { Choose(dialog, "backup", "Spare"); }), ElementsAre(1, 5));
    // Spare was the backup, so making it primary swaps the two and does not list it twice.
    EXPECT_THAT(change([](QDialog& dialog) { Choose(dialog, "primary", "Spare"); }), ElementsAre(5, 1));
    EXPECT_THAT(change(remove, "cancel"), ElementsAre(5, 1));
    // Remove takes away the primary, 5, and the backup moves up. Once 1 is gone too, the list
    // stays empty and no practice host comes back.
    EXPECT_THAT(change(remove), ElementsAre(1, 0));
    EXPECT_THAT(change(remove), ElementsAre(0, 0));
    EXPECT_EQ(GetNumConnections(), 0);
}

} // namespace
} // namespace korva::test
