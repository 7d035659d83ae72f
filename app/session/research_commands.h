// The commands that end in one text for the host, some after a dialog.
#pragma once

#include "app/commands/command_table.h"
#include "app/session/document_orders.h"

#include <functional>

namespace korva {

// Runs the action, or beeps when the host is working. Gives true, for a command that has been dealt with.
bool UnlessBusy(const std::function<void()>& action);

// What a dialog may show of the input text: nothing on a screen that masks it.
QString InputForDialog(const SessionScreen& screen);

class ResearchCommands {
public:
    ResearchCommands(Session& session, DocumentOrders& orders) : session_(session), orders_(orders) {}

    // False for a command that is not one of these.
    bool OnCommand(Command command);

private:
    struct CitationService;

    void SendCommandWithSelection(const QString& text, Input mode, Command command);
    void AskForCitation(const CitationService& service);
    void OnChangeClient();
    void OnChangeSearchLevel();
    void OnModifySearch();
    void OnGoToPage();
    void OnGoToDocument();
    void OnVariableQuiv();
    void OnSignOff();

    Session& session_;
    DocumentOrders& orders_;
};

} // namespace korva
