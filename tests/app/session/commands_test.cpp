// The texts that commands, their dialogs and Enter send.
#include "app/session/command_texts.h"
#include "app/session/research_commands.h"
#include "tests/app/session/fake_session.h"

#include <QLineEdit>

namespace korva::test {
namespace {

using enum Command;

// Runs commands against a fake session and compares the text sent. The commands and the test share
// one DocumentOrders, so a print command started by Run can be followed through the delivery
// screens by OnScreen.
class Commands : public testing::Test {
protected:
    QString Run(Command command, const QString& input = {})
    {
        // A new screen comes first so that input from an earlier run cannot join this one. The
        // command must count as handled even when it sends nothing.
        session.NewScreen(ScreenType::Unknown);
        session.Screen().editor.TypeString(input);
        EXPECT_TRUE(commands.OnCommand(command));
        return session.TakeSent();
    }

    QString OnScreen(ScreenType type)
    {
        session.NewScreen(type);
        orders.OnNewScreen();
        return session.TakeSent();
    }

    FakeSession session;
    DocumentOrders orders{session};
    ResearchCommands commands{session, orders};
    User user;
};

TEST_F(Commands, JoinTheInputEachInItsOwnWay)
{
    // Input is trimmed and joined by a semicolon, a space or nothing, according to the command;
    // others, such as Full, leave it out. ChangeClient takes it only once the setting below is on.
    EXPECT_EQ(Run(ChangeLibrary), ".cl");
    EXPECT_EQ(Run(ChangeLibrary, " NEWS "), ".cl;NEWS");
    EXPECT_EQ(Run(NextPage, "3"), ".np3");
    EXPECT_EQ(Run(TolvarSearch, "tide"), ".to tide");
    EXPECT_EQ(Run(Full, "tide"), ".fu");
    EXPECT_EQ(Run(ChangeClient, "acme"), ".c");
    SessionIni().WriteInt(kSessionSettings, "ChangeClientSendsHTC", 1);
    EXPECT_EQ(Run(ChangeClient, "acme"), ".c;acme");

    // Macro2 has no Enter flag, so its text is not sent. Macro10 has one and sends the input and
    // the macro together; with an empty macro it sends the input alone.
    MacroIni().Write("ButtonMacroCommand", {{"Macro2", " typed"}, {"Macro10", " sent"}});
    MacroIni().WriteInt("ButtonMacroEnter", "Macro10", 1);
    EXPECT_EQ(Run(ButtonMacro2, "a"), "");
    EXPECT_EQ(Run(ButtonMacro10, "a"), "a sent");
    MacroIni().Write("ButtonMacroCommand", "Macro10", "");
    EXPECT_EQ(Run(ButtonMacro10, "a"), "a");
}

TEST_F(Commands, OnlyStopSearchPassesWhileTheHostWorks)
{
    Status().busy = true;
    // These commands are still reported as handled, since Run checks that; they just send nothing.
    for (const Command command : {NextPage, Enter, SignOff, GoToPage, Dravel, PrintAllDocuments})
        EXPECT_EQ(Run(command), "");
    EXPECT_EQ(Run(StopSearch), "\033=");
}

TEST_F(Commands, SendWhatTheirDialogsAccept)
{
    // Each case runs twice, first accepted and then cancelled. The offered text shows how input is
    // taken over: 400 is lowered to the limit of 255, "4x" is no number and gives the default 30,
    // and "1 2" gives its first number. The typed 99999 goes out as 9999, as the field holds four
    // digits.
    const struct {
        Command command;
        const char* input;
        const char* dialog;
        const char* edit;
        const char* offered;
        const char* refused; // typed first, when there is one
        const char* typed;
        const char* sent;
    } cases[] = {
        {Korcite, "1 a 2", "input", "text", "1 a 2", nullptr, "3 b 4", "KORCITE(3 b 4)"},
        {Tambrys, "", "input", "text", "", nullptr, "x", "TAMB x"},
        {ChangeSearchLevel, "", "searchLevel", "number", "", "256", "2", ".dl2"},
        {ModifySearch, "and x", "modifySearch", "number", "Add", "add", "Add", "m and x"},
        {ModifySearch, "", "modifySearch", "number", "Add", "0", "3", "m3"},
        {GoToPage, "12", "goToPage", "number", "12", "1x", "99999", "p*9999"},
        {VariableQuiv, "400", "variableQuiv", "number", "255", "", "7", ".vq7"},
        {VariableQuiv, "4x", "variableQuiv", "number", "30", nullptr, "7", ".vq7"},
        {GoToDocument, "1 2", "goToDocument", "goToNumber", "1", nullptr, "5", "5"},
    };
    for (const auto& test : cases) {
        user.ExpectDialog(test.dialog, [&](QDialog& dialog) {
            auto& edit = Child<QLineEdit>(dialog, test.edit);
            EXPECT_EQ(edit.text(), test.offered);
            if (test.refused) {
                // Set while the dialog is open, just before the OK that raises it; the dialog must
                // then stay open for the valid entry.
                user.ExpectBox("in the range of 1 to");
                edit.setText(test.refused);
                Click(dialog, "ok");
            }
            edit.setText(test.typed);
            Click(dialog, "ok");
        });
        EXPECT_EQ(Run(test.command, test.input), test.sent);
        user.ExpectDialog(test.dialog, [](QDialog& dialog) { dialog.reject(); });
        EXPECT_EQ(Run(test.command), "");
    }

    const auto choose = [&](const char* dialogName, const char* button) {
        user.ExpectDialog(dialogName, [=](QDialog& dialog) {
            Click(dialog, button);
            Click(dialog, "ok");
        });
    };
    choose("searchLevel", "summary");
    EXPECT_EQ(Run(ChangeSearchLevel), "r;r");
    // The choice of a direction still uses the input, here as the 4 in .pd4.
    choose("goToDocument", "back");
    EXPECT_EQ(Run(GoToDocument, "4"), ".pd4");
}

TEST_F(Commands, FastPrintAnswersTheDeliveryScreens)
{
    using enum ScreenType;
    EXPECT_EQ(Run(PrintAllDocuments), ".pa");
    EXPECT_EQ(OnScreen(DeliveryFormat), "");

    // From here on the print command carries its answers along. All documents take format,
    // destination and confirmation; the current document takes no format.
    UserIni().WriteInt(kUserSettings, "Fast Print", 1);
    UserIni().Write("Fast Doc Print", {{"Format", "f"}, {"Destination", "d"}, {"Confirm", "c"}});
    EXPECT_EQ(Run(PrintAllDocuments), ".pa;f;d;c;");
    EXPECT_EQ(OnScreen(OrderConfirmed), "");
    EXPECT_EQ(Run(PrintCurrentDocument), ".pr;d;c;");
    // The confirmation is given once when the host asks for it. If the same screen returns, the
    // answer was refused, and repeating it could go on without end.
    EXPECT_EQ(OnScreen(ConfirmOrder), "c;");
    EXPECT_EQ(OnScreen(ConfirmOrder), "") << "the host has refused the answer";
    // The settings are the same as for .pr;d;c; above, so the missing destination comes from how
    // the previous order went.
    EXPECT_EQ(Run(PrintCurrentDocument), ".pr;c;");

    // With the stop switched off, the confirmed order is passed with a bare semicolon instead of
    // waiting for the user.
    UserIni().Write("Fast Doc Print", {{"Destination", ""}, {"StopAtAffirmationScreen", "0"}});
    EXPECT_EQ(OnScreen(OrderConfirmed), ";");
    EXPECT_EQ(OnScreen(DeliveryOption), "");
}

// The number of the active image, here 4, goes to the first image command in a chain, and later
// ones stay as typed. A name must match whole: .pilot is passed over although it begins like .pi2.
// Words such as "full" are translated only when they stand alone, so "full moon" remains a search,
// and "date=1994" is not taken for a chain.
TEST(EnteredText, GetsTheActiveImageAndTheCommandsOfTheViews)
{
    constexpr Chaining kChained = Chaining::Requested;
    const std::pair<const char*, EnteredCommand> cases[] = {
        {"full", {".fu"}},
        {"Segmts", {".seg"}},
        {"full moon", {"full moon"}},
        {".ni", {".ni:4", kChained}},
        {".nd; .GIA;.ni", {".nd; .GIA:4;.ni", kChained}},
        {".gi 12;.np", {".gi 12:4;.np", kChained}},
        {".pilot;.pi2", {".pilot;.pi2:4", kChained}},
        {"x .ni", {"x .ni"}},
        {".np;=12", {".np;=12", kChained}},
        {"date=1994", {"date=1994"}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ConvertInput(input, 4), expected) << input;
}

} // namespace
} // namespace korva::test
