#include "platform/profile.h"
#include "script/engine/script.h"
#include "tests/support/testing.h"

namespace korva::test {
namespace {

using testing::HasSubstr;

constexpr char kDirectory[] = "C:\\KORVA\\COMM\\";

class Building : public testing::Test {
protected:
    Building()
    {
        InstallDrive();
        Errors().SetDirectory(kDirectory);
    }

    ComCode Build(ScriptKind kind, const QByteArray& key)
    {
        Errors().Reset();
        return Script().buildScript({kind, kDirectory, key, &dial_, &net_}).code;
    }

    ComCode BuildDial(const QByteArray& file)
    {
        PutFile("C:\\KORVA\\COMM\\modems.ini", file);
        return Build(ScriptKind::Dial, "Direct Connection");
    }

    // The lines follow the header of the first step.
    ComCode BuildSteps(const QByteArray& lines)
    {
        return BuildDial("[INFO]\nx=\n[Direct]\nstart step=S1\n[S1]\n" + lines);
    }

    static std::string Message() { return Errors().Info().FuncMessage; }

    const CommDialInfo dial_{};
    const CommNetInfo net_{};
};

TEST_F(Building, EveryShippedScriptBuilds)
{
    const IniText comprefs = Profile("C:\\KORVA\\COMM\\comprefs.ini").Load();
    for (const auto& [kind, section] : {std::pair(ScriptKind::Dial, "MODEM"),
                                        {ScriptKind::Hangup, "MODEM"},
                                        {ScriptKind::Logon, "NETWORK INFO"},
                                        {ScriptKind::Relogon, "NETWORK INFO"}}) {
        for (const QByteArray& key : comprefs.Keys(section))
            EXPECT_EQ(Build(kind, key), ComCode::Ok) << Message();
    }
    for (const int rate : kBaudRates)
        EXPECT_EQ(Build(ScriptKind::Logon, "Direct" + QByteArray::number(rate)), ComCode::Ok) << rate;
}

TEST_F(Building, AFaultyStepIsNamed)
{
    const QByteArray timer = "timer=1,FAIL,0\n";
    const QByteArray valid = timer + "receive 1=OK,S1,1\n";
    const std::tuple<QByteArray, ComCode, const char*> cases[] = {
        {timer + "receive 1=OK,Next,1", ComCode::Failed,
         "The step [Next] is missing from C:\\KORVA\\COMM\\modems.ini"},
        {valid + "send=" + QByteArray(1027, 'x'), ComCode::TooLong, "1027 characters"},
        {"send=x", ComCode::TimerMissing, "[S1] in C:\\KORVA\\COMM\\modems.ini needs a line \"timer="},
        {"timer=30,S1", ComCode::TimerMalformed, "no number of retries: 30,S1"},
        {"timer=30,S1,-1", ComCode::TimerMalformed, "negative"},
        {timer + "receive 2=OK,DONE,1", ComCode::NoReceives, "receive 1="},
        {timer + "receive 1=OK", ComCode::ReceiveMalformed, "no next step: OK"},
        {timer + "receive 1=OK,DONE,-1", ComCode::ReceiveMalformed, "negative count"},
        {valid + "receive 2=NULL,DONE,1", ComCode::NullNotFirst, "[S1] may be NULL"},
        {valid + "receive 2=$(Ready),DONE,1", ComCode::ReferenceNotFound,
         "[Direct] has no value for $(Ready)"},
        {valid + "send=$[Well?:y]", ComCode::PromptRefused, "type of a prompt"},
    };
    for (const auto& [lines, code, message] : cases) {
        EXPECT_EQ(BuildSteps(lines), code) << lines.data();
        EXPECT_THAT(Message(), HasSubstr(message));
    }
}

TEST_F(Building, AllowsTwentyFiveStepsOfTwentyFourReceives)
{
    QByteArray lines;
    for (int step = 1; step <= 25; ++step) {
        lines += "timer=1,S" + QByteArray::number(std::min(step + 1, 25)) + ",0\n";
        for (int receive = 1; receive <= 24; ++receive)
            lines += "receive " + QByteArray::number(receive) + "=OK,S1,1\n";
        if (step < 25)
            lines += "[S" + QByteArray::number(step + 1) + "]\n";
    }
    EXPECT_EQ(BuildSteps(lines), ComCode::Ok);
    EXPECT_EQ(BuildSteps(lines + "receive 25=OK,S1,1"), ComCode::TooManyReceives);
    EXPECT_EQ(BuildSteps(lines.replace(lines.lastIndexOf("S1"), 2, "S26")), ComCode::TooManySteps);
}

TEST_F(Building, AMissingPartOfTheWayToTheScriptIsNamed)
{
    EXPECT_EQ(Build(ScriptKind::Dial, "Acme"), ComCode::NoDevice);
    EXPECT_THAT(Message(), HasSubstr("\"Acme\" is not listed under [MODEM]"));
    EXPECT_STREQ(Errors().Info().File, "script.cpp");
    EXPECT_EQ(BuildDial(""), ComCode::IniIncomplete);
    EXPECT_EQ(BuildDial("[INFO]\nx=\n"), ComCode::NoDevice);
    EXPECT_EQ(BuildDial("[INFO]\nx=\n[Direct]\nx=\n"), ComCode::NoStartStep);
    EXPECT_EQ(BuildDial("[INFO]\nx=\n[Direct]\nx=\n[DEFAULT START STEPS]\nstart step=DONE"), ComCode::Ok);
    PutFile("C:\\KORVA\\COMM\\comprefs.ini", "");
    EXPECT_EQ(Build(ScriptKind::Hangup, "Direct Connection"), ComCode::IniIncomplete);
}

TEST_F(Building, NoFormatInTheMessageFileDoesHarm)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "Error number message 5018 occured."},
        {QByteArray(400, 'x') + "%s", "Error number message 5018 occured."},
        {"%s %d %s %s %s %n", "Device Name Error: Acme MODEM C:\\KORVA\\COMM\\comprefs.ini %s %n"},
    };
    for (const auto& [format, message] : cases) {
        PutFile("C:\\KORVA\\COMM\\dialscpt.dat", "[SE_ERR]\nSE_5018=" + format);
        Build(ScriptKind::Dial, "Acme");
        EXPECT_EQ(Message(), message);
    }
}

} // namespace
} // namespace korva::test
