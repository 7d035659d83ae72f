// Telling screens apart, and the commands that each allows.
#include "app/session/command_enabling.h"
#include "tests/app/session/fake_session.h"

namespace korva::test {
namespace {

using enum ScreenType;

// Rules are tried in order and the first match wins, so moving one can change the type of a screen
// that several rules fit. The cases pin those overlaps and the treatment of states shorter than a
// rule.
TEST(Classification, TakesTheFirstStateRuleThatApplies)
{
    const std::pair<const char*, ScreenType> cases[] = {
        {"FF0014F8", LibraryPassword}, // before the rules for a seventh F
        {"FF000000", LogonId},
        {"000000F8", LogonId},
        {"1234D5FC", OrderConfirmed},
        {"000000FC", ClientId}, // no FC rule, so on to the sixth character
        {"12843000", LibraryPassword},
        {"12AB9800FFFF", EndOfConnection},
        {"0000AA00", PrinterAttention},
        {"1400", SearchRequest}, // agrees over its own length
        {"0400", Interlude},     // too short to have a sixth 0
        {"20004000", Unknown},
        {"99999999", Unknown},
    };
    ScreenGrid grid;
    // The text would give SessionSummary by itself. A state that matches no rule must still yield
    // Unknown, so the text is not a fallback for it; only the empty state below lets the text
    // decide.
    Write(grid, "RESEARCH SESSION SUMMARY");
    for (const auto& [state, type] : cases)
        EXPECT_EQ(ClassifyScreen({.CsmStateInfo = state}, grid), type) << state;
    EXPECT_EQ(ClassifyScreen({.CsmStateInfo = ""}, grid), SessionSummary);
}

TEST(Classification, SearchesTheTextWithoutAState)
{
    // On rows of 80 cells, 75 blanks leave room for just "Start", and the phrase runs on into the
    // next row and is still found. In the last case a line break splits it, the rest of the row
    // lies between the words, and it is not found.
    const std::pair<QByteArray, ScreenType> cases[] = {
        {"FFILES - PAGE 1", FileSelection},
        {"1...5...1...5...10...15", ClientId},
        {QByteArray(75, ' ') + "Start Document Delivery", StartDelivery},
        {"Sign off: \nRESEARCH SESSION SUMMARY", SessionSummary},
        {"Start Document\nDelivery", Unknown},
    };
    for (const auto& [text, type] : cases) {
        ScreenGrid grid;
        Write(grid, text);
        EXPECT_EQ(ClassifyScreen({}, grid), type) << text.toStdString();
    }
}

class Enabling : public testing::Test {
protected:
    // A 1 or a 0 for each.
    std::string Flags(std::initializer_list<Command> commands)
    {
        // Any state other than Enabled counts as 0, so a 0 does not tell which of the others it
        // is.
        std::string flags;
        for (const Command command : commands)
            flags += states.IsCommandEnabled(command) == CommandState::Enabled ? '1' : '0';
        return flags;
    }

    QObject window;
    CommandStates states;
};

TEST_F(Enabling, FollowsTheMaskOfTheHeader)
{
    using enum Command;
    CommandEnabling enabling(states, &window, true);
    // Before the first screen, Enter and the macro buttons can be used, while commands that need a
    // screen are off.
    enabling.InitCommandStates();
    EXPECT_EQ(Flags({Enter, ButtonMacro10, NextPage, SignOff}), "1100");

    // The first digit shows how the mask is read: 8 is binary 1000 and enables SignOff, while the
    // 4 of the next mask is 0100 and enables ChangeLibrary instead.
    enabling.UpdateScreenCommandStates(Unknown, {.UceInfo = "8000000000"});
    EXPECT_EQ(Flags({SignOff, ChangeLibrary, NextPage, GoToPage, ShowImage, NewSearch}), "100111");
    enabling.UpdateScreenCommandStates(FileSelection, {.UceInfo = "40804104407"});
    EXPECT_EQ(
        Flags({SignOff, ChangeLibrary, Quiv, PreviousPage, PreviousDocument, ChangeClient, InformationPages}),
        "0111111");
    EXPECT_EQ(Flags({GoToPage, ShowImage, NewSearch, FilePrice, Quote, Browse, CostSummary}), "0001001");
    enabling.UpdateScreenCommandStates(LogonId, {.UceInfo = "8"});
    // A header without a mask must not leave the commands of the previous screen enabled.
    enabling.UpdateScreenCommandStates(LogonId, {});
    EXPECT_EQ(Flags({ChangeLibrary, CostSummary, PrinterOn, VorpOn}), "0000");
}

TEST_F(Enabling, FollowsTheTypeAloneWithoutUceActivation)
{
    using enum Command;
    // With false, the mask is ignored: its zeros would forbid SignOff, yet the search screen
    // enables it. The connectors show on that screen and are hidden again at the end of the
    // connection.
    CommandEnabling enabling(states, &window, false);
    enabling.InitCommandStates();
    enabling.UpdateScreenCommandStates(SearchRequest, {.UceInfo = "00000000000"});
    EXPECT_EQ(Flags({SignOff, NextPage, Korcite, PrinterOn, ShowImage}), "11110");
    EXPECT_TRUE(states.ConnectorsVisible());
    enabling.UpdateScreenCommandStates(EndOfConnection, {});
    EXPECT_EQ(Flags({SignOff, NextPage, Korcite, PrinterOn}), "0100");
    EXPECT_FALSE(states.ConnectorsVisible());
}

} // namespace
} // namespace korva::test
