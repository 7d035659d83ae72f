/*
 * Checks how command flags and status texts follow the active window. Plain QObjects stand in for
 * windows, as the table needs them only as keys. The first test fills a group of two, a session
 * that owns it and an image that does not, activates the image, and then removes both in turn to
 * see the earlier states return.
 */
#include "app/commands/command_states.h"

#include "tests/support/testing.h"

#include <QSignalSpy>

namespace korva::test {

using enum Command;
using enum CommandState;

TEST(CommandStates, AGroupSharesItsFlagsAndOnlyItsOwnerSetsThem)
{
    CommandStates states;
    const QObject session, image;
    states.EnableCommand(kFrameWindow, SignOn);
    states.AddCommandStateWindow(&session, &session, true);
    states.EnableCommand(&session, NextPage);
    states.EnableCommand(&session, Paste);
    states.SetToggleCommand(&session, SignOff);
    EXPECT_EQ(states.IsCommandEnabled(NextPage), Disabled) << "not before it is applied";

    states.AddCommandStateWindow(&image, &session, false);
    states.EnableCommand(&image, Enlarge);
    states.EnableCommand(&image, Cite);
    states.ActivateCommandStateWindow(&image);
    // While the image is active, NextPage comes from the session that owns the group, but the
    // session's Paste does not. Enlarge is the image's own, whereas Cite stays off because the
    // image may not set it for the group.
    const std::pair<Command, CommandState> expected[] = {
        {NextPage, Enabled}, {Enlarge, Enabled},  {Paste, Disabled},           {Cite, Disabled},
        {SignOn, Disabled},  {About, NotInTable}, {Command(12345), NotInTable}};
    for (const auto& [command, state] : expected)
        EXPECT_EQ(states.IsCommandEnabled(command), state) << static_cast<int>(command);
    EXPECT_EQ(states.ShownCommand(SignOn), SignOff);

    QSignalSpy changes(&states, &CommandStates::StatesChanged);
    // The image is active already, so nothing changes and no signal may go out.
    states.ActivateCommandStateWindow(&image);
    EXPECT_EQ(changes.size(), 0);

    states.RemoveCommandStateWindow(&image, true);
    EXPECT_EQ(states.IsCommandEnabled(Paste), Enabled);
    states.RemoveCommandStateWindow(&session, true);
    EXPECT_EQ(states.IsCommandEnabled(SignOn), Enabled);
    EXPECT_EQ(states.ShownCommand(SignOff), SignOn);
}

TEST(CommandStates, ShowAGroupsStatusOnlyWhileItIsActive)
{
    CommandStates states;
    QString client;
    QObject::connect(&states, &CommandStates::StatusTextChanged, [&](Pane pane, const QString& text) {
        if (pane == Pane::Client)
            client = text;
    });
    const QObject session;
    states.AddCommandStateWindow(&session, &session, false);
    states.SetWindowStatusText(&session, Pane::Client, "ACME");
    EXPECT_EQ(client, "");
    // The text was stored while the window was inactive, and activation alone must bring it out.
    states.ActivateCommandStateWindow(&session);
    EXPECT_EQ(client, "ACME");
    states.RemoveCommandStateWindow(&session, true);
    EXPECT_EQ(client, "");
}

} // namespace korva::test
