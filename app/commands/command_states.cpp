/*
 * Keeps one record per window and derives from the active window's record which commands are
 * enabled and what the frame shows. The setters write to the records, and ApplyCommandStates
 * merges the active window's flags with those of its group into enabled_ and toggles_, which
 * IsCommandEnabled and ShownCommand read. Texts, indicators and visibility skip that step and are
 * signalled at once if they concern the active window. Records live in a vector, so a pointer to
 * one is good only until a window is added or removed.
 */
#include "app/commands/command_states.h"

#include "app/commands/command_table.h"

#include <algorithm>

namespace korva {
namespace {

// The index is a pointer difference, so the argument must refer to an entry inside CommandTable()
// and not to a copy. It serves as a bit number in Flags, which limits the table to 256 entries.
std::size_t Position(const CommandInfo& info)
{
    return &info - CommandTable().data();
}

} // namespace

CommandStates::CommandStates()
{
    AddCommandStateWindow(kFrameWindow, kFrameWindow, true);
}

void CommandStates::AddCommandStateWindow(WindowId window, WindowId groupOwner, bool activate)
{
    // A window that is already known keeps its record and its group, and `activate` is then
    // ignored too.
    if (FindCommandStateWindow(window))
        return;
    // The first window to name an owner creates the group; later ones that name the same owner
    // share it through the shared_ptr.
    const auto group = FindCommandStateGroup(groupOwner);
    windows_.push_back({window, groupOwner, group ? group : std::make_shared<Group>()});
    if (activate)
        ActivateCommandStateWindow(window);
}

void CommandStates::RemoveCommandStateWindow(WindowId window, bool activateAfter)
{
    const WindowCommandState* entry = FindCommandStateWindow(window);
    // The frame's record stays for good, so there is always a window to fall back on.
    if (!entry || window == kFrameWindow)
        return;
    // Copied now, because `entry` points into the vector and no longer refers to this window after
    // the erase.
    const WindowId owner = entry->groupOwner;
    windows_.erase(windows_.begin() + (entry - windows_.data()));
    if (activateAfter && window == active_)
        ActivateCommandStateWindow(FindCommandStateWindow(owner) ? owner : kFrameWindow);
}

void CommandStates::ActivateCommandStateWindow(WindowId window)
{
    const WindowCommandState* found = FindCommandStateWindow(window);
    if (!found)
        return;
    // A copy, because a slot that runs during the signals below may add or remove windows and so
    // move or destroy the record. The copied shared_ptr also keeps the group alive.
    const WindowCommandState entry = *found;
    active_ = window;
    // Needs active_ to be set already, as it ignores windows that are neither active nor the
    // active group's owner.
    ApplyCommandStates(window);
    emit ConnectorsVisibilityChanged(entry.connectorsShown);
    emit ImageToolbarVisibilityChanged(entry.imageToolbarShown);
    emit StatusTextChanged(Pane::Client, entry.group->texts[0]);
    emit StatusTextChanged(Pane::LibraryFile, entry.group->texts[1]);
    emit IndicatorChanged(Pane::Recording, entry.group->indicators[0]);
    emit IndicatorChanged(Pane::Diary, entry.group->indicators[1]);
}

void CommandStates::SetCommandEnabled(WindowId window, Command command, bool enabled)
{
    WindowCommandState* entry = FindCommandStateWindow(window);
    const CommandInfo* info = FindCommand(command);
    if (!entry || !info)
        return;
    // A command of Scope::Frame matches neither branch and is ignored, as is a Scope::Group
    // command from a window that does not own its group.
    if (info->scope == Scope::Window)
        entry->flags.set(Position(*info), enabled);
    else if (info->scope == Scope::Group && entry->groupOwner == window)
        entry->group->flags.set(Position(*info), enabled);
}

void CommandStates::SetToggleCommand(WindowId window, Command command)
{
    WindowCommandState* entry = FindCommandStateWindow(window);
    if (!entry || entry->groupOwner != window)
        return;
    // The command passed is the one to show: DiaryResume sets bit 0, DiaryPause clears it, and a
    // command outside the pairs changes nothing.
    for (std::size_t pair = 0; pair < std::size(kTogglePairs); ++pair) {
        if (command == kTogglePairs[pair].first || command == kTogglePairs[pair].second)
            entry->group->toggles.set(pair, command == kTogglePairs[pair].second);
    }
}

void CommandStates::ApplyCommandStates(WindowId window)
{
    const WindowCommandState* active = FindCommandStateWindow(active_);
    if (!active || (window != active_ && window != active->groupOwner))
        return;
    // The union loses nothing, since SetCommandEnabled writes each command to only one of the two
    // sets, chosen by its scope.
    const Flags enabled = active->flags | active->group->flags;
    if (enabled == enabled_ && active->group->toggles == toggles_)
        return;
    // Stored before the signal, so that a slot which asks for states gets the new ones.
    enabled_ = enabled;
    toggles_ = active->group->toggles;
    emit StatesChanged();
}

void CommandStates::SetWindowStatusText(WindowId window, Pane pane, const QString& text)
{
    WindowCommandState* entry = FindCommandStateWindow(window);
    if (!entry || (pane != Pane::Client && pane != Pane::LibraryFile))
        return;
    // The comparison serves as the index: 0 for Client and 1 for LibraryFile, the order in which
    // ActivateCommandStateWindow reads them.
    entry->group->texts[pane == Pane::LibraryFile] = text;
    // One active member is enough, so a session's text also appears while one of its image windows
    // is active.
    if (IsInActiveGroup(*entry))
        emit StatusTextChanged(pane, text);
}

void CommandStates::SetWindowStatusIndicator(WindowId window, Pane pane, bool on)
{
    WindowCommandState* entry = FindCommandStateWindow(window);
    if (!entry || (pane != Pane::Recording && pane != Pane::Diary))
        return;
    entry->group->indicators[pane == Pane::Diary] = on;
    if (IsInActiveGroup(*entry))
        emit IndicatorChanged(pane, on);
}

void CommandStates::SetWindowConnectorsVisible(WindowId window, bool visible)
{
    if (WindowCommandState* entry = FindCommandStateWindow(window)) {
        entry->connectorsShown = visible;
        if (window == active_)
            emit ConnectorsVisibilityChanged(visible);
    }
}

void CommandStates::SetWindowImageToolbar(WindowId window, bool visible)
{
    if (WindowCommandState* entry = FindCommandStateWindow(window)) {
        entry->imageToolbarShown = visible;
        if (window == active_)
            emit ImageToolbarVisibilityChanged(visible);
    }
}

CommandState CommandStates::IsCommandEnabled(Command command) const
{
    // NotInTable differs from Disabled: CKeyMap::Allowed lets such a command through.
    const CommandInfo* info = FindCommand(command);
    if (!info || info->scope == Scope::Frame)
        return CommandState::NotInTable;
    return enabled_.test(Position(*info)) ? CommandState::Enabled : CommandState::Disabled;
}

Command CommandStates::ShownCommand(Command command) const
{
    for (std::size_t pair = 0; pair < std::size(kTogglePairs); ++pair) {
        const auto [first, second] = kTogglePairs[pair];
        // Either command of a pair gives the same answer: with bit 3 set, both SignOn and SignOff
        // return SignOff.
        if (command == first || command == second)
            return toggles_.test(pair) ? second : first;
    }
    return command;
}

bool CommandStates::ConnectorsVisible() const
{
    const auto active = std::ranges::find(windows_, active_, &WindowCommandState::window);
    return active != windows_.end() && active->connectorsShown;
}

CommandStates::WindowCommandState* CommandStates::FindCommandStateWindow(WindowId window)
{
    const auto entry = std::ranges::find(windows_, window, &WindowCommandState::window);
    return entry != windows_.end() ? &*entry : nullptr;
}

std::shared_ptr<CommandStates::Group> CommandStates::FindCommandStateGroup(WindowId owner) const
{
    const auto entry = std::ranges::find(windows_, owner, &WindowCommandState::groupOwner);
    return entry != windows_.end() ? entry->group : nullptr;
}

bool CommandStates::IsInActiveGroup(const WindowCommandState& entry)
{
    const WindowCommandState* active = FindCommandStateWindow(active_);
    // Compares the shared group object itself, so two groups with equal contents still count as
    // different.
    return active && active->group == entry.group;
}

} // namespace korva
