// Substitution, matching and masking: what the engine does to texts.
#include "include/text_field.h"
#include "script/engine/matcher.h"
#include "script/engine/subber.h"
#include "tests/support/testing.h"

namespace korva::test {
namespace {

class Substitution : public testing::Test {
protected:
    Substitution()
    {
        SetField(dial_.PhoneNumber, "123");
        SetField(net_.NetNodeAddr, "${NetNodeAddress}");
        SetField(net_.NetUserId, "a\\065$(Init)${x}");
        SetField(net_.NetPassword, "$[]$[x:O]\\");
    }

    ComCode Substitute(ScriptKind kind, const char* written)
    {
        text_ = ScriptText(written);
        prompt_ = {};
        const ScriptRequest request{kind, {}, {}, &dial_, &net_};
        return Subber(file_, "Device", request).SubstituteSend(text_, prompt_).code;
    }

    const ScriptFile file_{"M.INI",
                           IniText("[Device]\nInit=AT$(Port:Settings)\nLoop=$(Loop)\nGrow=$(Grow)$(Grow)\n"
                                   "[Settings]\nPort=Z\\013")};
    CommDialInfo dial_{DialMethod::Pulse};
    CommNetInfo net_{};
    ScriptText text_;
    Prompt prompt_;
};

TEST_F(Substitution, ReplacesEachKindOfReference)
{
    using enum ScriptKind;
    const std::tuple<ScriptKind, const char*, const char*> cases[] = {
        {Dial, "ATD${DialMode}${PhoneNumber}\\013", "ATDP123\r"},
        {Dial, "$(Init)$(a)", "ATZ\r$(a)"},
        {Dial, "\\065\\322\\000\\200|\\\\|\\r\\", "AB\xc8|\\|r"},
        {Hangup, "${PhoneNumber}", "${PhoneNumber}"},
        {Logon, "${NetUserID} ${NetPassword}\\013", "a\\065$(Init)${x} $[]$[x:O]\\\r"},
        {Dial, "A$[Lift the receiver:Y]B", "AB"},
    };
    for (const auto& [kind, written, sent] : cases) {
        EXPECT_EQ(Substitute(kind, written), ComCode::Ok) << written;
        EXPECT_EQ(text_.Bytes(), sent) << written;
    }
}

TEST_F(Substitution, RefusesWhatItCannotReplace)
{
    using enum ScriptKind;
    dial_.DialMethod = DialMethod::NotSet;
    const std::tuple<ScriptKind, const char*, ComCode> cases[] = {
        {Dial, "${DialMode}", ComCode::NoDialMethod},
        {Dial, "${phonenumber}", ComCode::UnknownParameter},
        {Logon, "${PhoneNumber}", ComCode::UnknownParameter},
        {Dial, "$(Port)", ComCode::ReferenceNotFound},
        {Dial, "$(Loop)", ComCode::TooLong},
        {Dial, "$(Grow)", ComCode::TooLong},
        {Logon, "${NetNodeAddress}", ComCode::TooLong},
        {Dial, "$[Note: call now:O]", ComCode::PromptMalformed},
        {Dial, "$[:x:A]", ComCode::PromptMalformed},
        {Dial, "$[open", ComCode::PromptMalformed},
    };
    for (const auto& [kind, written, code] : cases)
        EXPECT_EQ(Substitute(kind, written), code) << written;
}

TEST_F(Substitution, AnAnswerGoesToItsPlaceAndThePasswordIsNeverShown)
{
    ASSERT_EQ(Substitute(ScriptKind::Logon, "${NetPassword} $[Code for ${NetPassword}?:A]!"), ComCode::Ok);
    EXPECT_EQ(prompt_.text, "Code for **********?");
    EXPECT_EQ(text_.WithAnswer("4\\2").Bytes(), "$[]$[x:O]\\ 4\\2!");
    EXPECT_EQ(text_.WithAnswer("4\\2").LogForm(), "********** 4\\2!");
}

TEST(Matcher, FindsTheTextHoweverTheDataAreCut)
{
    const std::tuple<QByteArray, QByteArray, qsizetype> cases[] = {
        {"CONNECT", "CCONNECT 9600", 8}, {"\r\nOK", "AT\r\r\nOK\r\n", 7}, {"aab", "aaab", 4},
        {"OK", "\xcf\x4b", 2},           {"connect", "CONNECT", 0},       {"ab", "a.b", 0},
    };
    for (const auto& [text, data, end] : cases) {
        ForEveryCut(data, [&text = text, &data = data, end = end](const QList<QByteArrayView>& pieces) {
            Matcher matcher(text);
            qsizetype found = 0;
            qsizetype at = 0;
            for (const QByteArrayView piece : pieces) {
                if (const std::optional<qsizetype> taken = matcher.Feed(piece)) {
                    found = at + *taken;
                    break;
                }
                at += piece.size();
            }
            EXPECT_EQ(found, end) << data.data() << " cut " << Sizes(pieces);
        });
    }
}

TEST(PasswordMask, HidesEveryEchoHoweverTheDataAreCut)
{
    const QByteArray data = "ssesame, SESAME, \xf3\xe5same, sesa.";
    ForEveryCut(data, [](const QList<QByteArrayView>& pieces) {
        PasswordMask mask("sesame");
        QByteArray shown;
        for (const QByteArrayView piece : pieces)
            shown += mask.Apply(piece);
        EXPECT_EQ(shown, "s******, ******, ******, sesa.") << Sizes(pieces);
    });
}

} // namespace
} // namespace korva::test
