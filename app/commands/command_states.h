// The one source of command states, and of what else the frame shows on behalf of the active window.
#pragma once

#include "app/commands/command.h"

#include <QList>
#include <QObject>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace korva {

// Any address that stands for a window; null is the main frame.
using WindowId = const QObject*;
inline constexpr WindowId kFrameWindow = nullptr;

enum class CommandState { Disabled = 0, Enabled = 1, NotInTable = 2 };

enum class Pane { Client, LibraryFile, Message, Recording, Diary, Carrier, Date };

// Each window keeps its own flags for the commands of Scope::Window. A session window and its image windows
// form a group that shares the rest, and only the group's owner may change those. Changes of flags take
// effect at ApplyCommandStates.
class CommandStates : public QObject {
    Q_OBJECT

public:
    CommandStates();

    void AddCommandStateWindow(WindowId window, WindowId groupOwner, bool activate);
    // When the active window goes, `activateAfter` activates its group's owner or else the frame.
    void RemoveCommandStateWindow(WindowId window, bool activateAfter);
    void ActivateCommandStateWindow(WindowId window);

    void EnableCommand(WindowId window, Command command) { SetCommandEnabled(window, command, true); }
    void DisableCommand(WindowId window, Command command) { SetCommandEnabled(window, command, false); }
    void SetCommandEnabled(WindowId window, Command command, bool enabled);
    // Chooses which command of its pair is shown.
    void SetToggleCommand(WindowId window, Command command);
    // Acts only for the active window and for the owner of its group.
    void ApplyCommandStates(WindowId window);

    // Pane::Client or Pane::LibraryFile.
    void SetWindowStatusText(WindowId window, Pane pane, const QString& text);
    // Pane::Recording or Pane::Diary.
    void SetWindowStatusIndicator(WindowId window, Pane pane, bool on);
    void SetWindowConnectorsVisible(WindowId window, bool visible);
    void SetWindowImageToolbar(WindowId window, bool visible);

    CommandState IsCommandEnabled(Command command) const;
    // Of a two-state pair the command that is shown now; any other command as it is.
    Command ShownCommand(Command command) const;
    bool ConnectorsVisible() const;

signals:
    void StatesChanged();
    void StatusTextChanged(korva::Pane pane, const QString& text);
    void IndicatorChanged(korva::Pane pane, bool on);
    void ConnectorsVisibilityChanged(bool visible);
    void ImageToolbarVisibilityChanged(bool visible);

private:
    using Flags = std::bitset<256>; // by position in the command table
    using Toggles = std::bitset<4>; // by position in kTogglePairs; set when the second is shown

    struct Group {
        Flags flags;
        Toggles toggles;
        std::array<QString, 2> texts;
        std::array<bool, 2> indicators{};
    };

    struct WindowCommandState {
        WindowId window;
        WindowId groupOwner;
        std::shared_ptr<Group> group;
        Flags flags;
        bool connectorsShown = false;
        bool imageToolbarShown = false;
    };

    WindowCommandState* FindCommandStateWindow(WindowId window);
    std::shared_ptr<Group> FindCommandStateGroup(WindowId owner) const;
    bool IsInActiveGroup(const WindowCommandState& entry);

    std::vector<WindowCommandState> windows_;
    WindowId active_ = kFrameWindow;
    Flags enabled_;
    Toggles toggles_;
};

} // namespace korva
