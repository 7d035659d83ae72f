// What the link tells the host and the user: the kind of client at logon, and a failure in words.
#include "app/host/zel_com.h"

#include "app/host/bstream.h"
#include "app/host/comm_reports.h"
#include "app/support/settings.h"
#include "include/text_field.h"
#include "platform/profile.h"
#include "tests/app/client_fixture/client.h"

namespace korva::test {
namespace {

// Checks the identifier that the link derives from the connection type and the administrator's
// setting, and the boxes that a communications failure brings up. The fixture points the
// administrator's path at a file of its own for the length of a test and puts the former path back
// afterwards. A test first writes its setting through admin_ and then calls the code under test.
// For failures, Boxes runs the reporting call and returns the texts in the order shown, to be
// compared as one list.
class Link : public testing::Test {
protected:
    Link()
    {
        InstallDrive();
        Paths().admin = kAdminIniPath;
    }

    ~Link() override { Paths().admin = usualAdminIni_; }

    // The text of every box that the action shows.
    static QStringList Boxes(int count, const std::function<void()>& action)
    {
        // Declared before the user, whose queued handlers append to it by reference, so that it
        // outlives them.
        QStringList texts;
        User user;
        for (int box = 0; box < count; ++box) {
            user.ExpectDialog("", [&](QDialog& dialog) {
                // The cast is unchecked: the action may bring up nothing but message boxes.
                auto& message = static_cast<QMessageBox&>(dialog);
                texts << message.text();
                message.button(QMessageBox::Ok)->click();
            });
        }
        action();
        return texts;
    }

    const Profile admin_{kAdminIniPath};

private:
    // Member initializers run before the constructor's body, so this holds the path from before
    // the fixture replaced it.
    const QString usualAdminIni_ = Paths().admin;
};

} // namespace

// A setting that is not empty wins over every connection type, even an unknown one. It is cut to
// 15 characters: ".sixteen-letters" has 16 and loses its final "s". Without a setting, values
// outside the enumeration fall back to the same identifier as a serial line.
TEST_F(Link, NamesTheKindOfClientByItsConnectionUnlessTheAdministratorDoes)
{
    constexpr auto kSerial = ConnectionType::Serial;
    constexpr auto kTelnet = ConnectionType::Telnet;
    constexpr auto kTcp = ConnectionType::Tcp;
    constexpr auto kX25 = ConnectionType::X25;
    constexpr auto kInt14 = ConnectionType::Int14;
    const auto kUnknown = static_cast<ConnectionType>(9);
    const auto kNegative = static_cast<ConnectionType>(-1);
    const std::tuple<QString, ConnectionType, QString> cases[] = {
        {"", kSerial, ".w40pc"},
        {"", kTelnet, ".w40int"},
        {"", kTcp, ".w40lan"},
        {"", ConnectionType::IbmAcs, ".w40lan"},
        {"", kX25, ".w40lan"},
        {"", kInt14, ".w40pc"},
        {"", kUnknown, ".w40pc"},
        {"", kNegative, ".w40pc"},
        {".mine", kTelnet, ".mine"},
        {".mine", kUnknown, ".mine"},
        {".sixteen-letters", kTcp, ".sixteen-letter"},
    };
    for (const auto& [dotId, type, identifier] : cases) {
        admin_.Write("Debug", "DotId", dotId);
        CBstream stream([](const QByteArray&) {});
        const CZelCom link(stream);
        EXPECT_EQ(link.ClientTypeIdentifier(type), identifier)
            << dotId.toStdString() << ' ' << static_cast<int>(type);
    }
}

// A displayable error shows the message in the record, whatever the result says; the other levels
// put the result into words. The number is added for a timeout and for codes without a text, but
// not for a stop by the user. With the debug setting on, a second box follows that lists the
// fields of the record.
TEST_F(Link, PutsACommunicationsErrorIntoWords)
{
    using enum COM_error_level;
    constexpr char kNoAnswer[] = "The modem or the network did not answer in time.";
    constexpr char kNumber[] = "\n\nCommunications Error # %d";
    const struct {
        COM_error_level level;
        ComResult result;
        bool debug;
        QStringList boxes;
    } cases[] = {
        {COM_displayableError, MakeComResult(ComCode::TimedOut), false, {"The line is busy."}},
        {COM_nonDisplayableError,
         MakeComResult(ComCode::TimedOut),
         false,
         {kNoAnswer + Format(kNumber, -21)}},
        // The manager's code in the high word does not count.
        {COM_parseableError, MakeComResult(ComCode::TimedOut, -7), false, {kNoAnswer + Format(kNumber, -21)}},
        {COM_nonDisplayableError,
         MakeComResult(ComCode::UserStopped),
         false,
         {"The connection attempt was stopped upon your request."}},
        // Codes without a text of their own.
        {COM_nonDisplayableError, -5, false, {"A communications error occurred." + Format(kNumber, -5)}},
        {COM_nonDisplayableError, -77, false, {"A communications error occurred." + Format(kNumber, -77)}},
        {COM_nonDisplayableError, 3, false, {"A communications error occurred." + Format(kNumber, 3)}},
        {COM_displayableError,
         MakeComResult(ComCode::UserStopped),
         true,
         {"The line is busy.",
          "The connection attempt was stopped upon your request.\n\nADDITIONAL INFORMATION:\n"
          "\n    Error level   : 0"
          "\n    Final Status  : -21"
          "\n    Extended Error: -4"
          "\n    File Name     : SCRIPT.C"
          "\n    Line Number   : 12"
          "\n    Function Name : Dial"
          "\n    DLL Name      : DIALSCPT"
          "\n    Message       : The line is busy."
          "\n    Time          : 12:00:00"}},
    };
    for (const auto& test : cases) {
        admin_.WriteInt("Debug", "CommError", test.debug);
        ComErrorInfo record{};
        record.Error_level = test.level;
        record.X_err = -4;
        // The 2 in the high word must not show: the debug box is expected to give the final status
        // as plain -21.
        record.FinalStatus = MakeComResult(ComCode::TimedOut, 2);
        record.Line = 12;
        SetField(record.File, "SCRIPT.C");
        SetField(record.Func, "Dial");
        SetField(record.FuncMessage, "The line is busy.");
        SetField(record.DLL_name, "DIALSCPT");
        SetField(record.Time, "12:00:00");
        // The length of the expected list also sets how many boxes are awaited.
        EXPECT_EQ(Boxes(test.boxes.size(), [&] { ReportCommError(record, test.result); }), test.boxes)
            << static_cast<int>(test.level) << ' ' << test.result << ' ' << test.debug;
    }
}

} // namespace korva::test
