#include "app/session/research_commands.h"

#include "app/session/command_texts.h"
#include "app/session/research_dialogs.h"
#include "app/session/session_keyboard.h"
#include "app/support/go_to_dlg.h"
#include "app/support/messages.h"
#include "app/support/settings.h"

namespace korva {

struct ResearchCommands::CitationService {
    Command command;
    Text caption;
    HelpContext helpContext;
    const char* opening; // between the host command and the citation
    const char* closing = "";
};

namespace {

using enum Command;

constexpr int kDefaultQuivWords = 30;

// The command that the status bar names while the host works on this one.
Command ShownAs(Command command)
{
    switch (command) {
    case CommandsOff:
    case CommandsOn:
        return None;
    case ResumeDravel:
    case ResumeKorva:
    case ResumeKorsee:
    case ResumeKorstat:
    case ResumeTambrys:
        return Resume;
    default:
        return command;
    }
}

} // namespace

bool UnlessBusy(const std::function<void()>& action)
{
    if (Status().busy)
        Beep();
    else
        action();
    return true;
}

QString InputForDialog(const SessionScreen& screen)
{
    return screen.grid.IsMasked() ? QString() : screen.editor.GetInputText();
}

bool ResearchCommands::OnCommand(Command command)
{
    static constexpr CitationService kServices[] = {
        {Dravel, Text::Dravel, HelpContext::Dravel, " "},
        {Korcite, Text::Korcite, HelpContext::Korcite, "(", ")"},
        {Korsee, Text::Korsee, HelpContext::Korsee, " "},
        {Korstat, Text::Korstat, HelpContext::Korstat, " "},
        {Tambrys, Text::Tambrys, HelpContext::Tambrys, " "},
    };

    if (const CommandInfo* info = FindCommand(command); info && info->input != Input::Composed)
        return UnlessBusy(
            [&] { SendCommandWithSelection(info->hostCommand, info->input, ShownAs(command)); });
    if (const auto* service = std::ranges::find(kServices, command, &CitationService::command);
        service != std::end(kServices))
        return UnlessBusy([&] { AskForCitation(*service); });
    if (const int number = kButtonMacroCommands.NumberOf(command))
        return UnlessBusy([&] { RunMacro(session_, kButtonMacroTexts, Format("Macro%d", number)); });

    switch (command) {
    case StopSearch:
        session_.SendString(kReplyStop, StopSearch);
        return true;
    case Enter:
        return UnlessBusy([this] { session_.SendTextBuffer(); });
    case ChangeClient:
        return UnlessBusy([this] { OnChangeClient(); });
    case ChangeSearchLevel:
        return UnlessBusy([this] { OnChangeSearchLevel(); });
    case ModifySearch:
        return UnlessBusy([this] { OnModifySearch(); });
    case GoToPage:
        return UnlessBusy([this] { OnGoToPage(); });
    case GoToDocument:
        return UnlessBusy([this] { OnGoToDocument(); });
    case VariableQuiv:
        return UnlessBusy([this] { OnVariableQuiv(); });
    case PrintAllDocuments:
    case PrintCurrentDocument:
        return UnlessBusy([&] { orders_.Order(command); });
    case SignOff:
        return UnlessBusy([this] { OnSignOff(); });
    default:
        return false;
    }
}

void ResearchCommands::SendCommandWithSelection(const QString& text, Input mode, Command command)
{
    session_.SendString(WithInput(text, mode, session_.Screen().editor.GetInputText()), command);
}

void ResearchCommands::AskForCitation(const CitationService& service)
{
    CInputDlg dialog(service.caption, Text::EnterCitation, service.helpContext,
                     InputForDialog(session_.Screen()), &session_.Window());
    if (dialog.exec() == QDialog::Accepted)
        session_.SendString(
            HostCommand(service.command) + service.opening + dialog.EnteredText() + service.closing,
            service.command);
}

void ResearchCommands::OnChangeClient()
{
    const bool withInput = SessionIni().Flag(kSessionSettings, "ChangeClientSendsHTC");
    SendCommandWithSelection(HostCommand(ChangeClient), withInput ? Input::AfterSemicolon : Input::Ignored,
                             ChangeClient);
}

void ResearchCommands::OnChangeSearchLevel()
{
    if (CSearchLevelDlg dialog(&session_.Window()); dialog.exec() == QDialog::Accepted)
        session_.SendString(dialog.WantsSummary() ? "r;r" : Format(".dl%d", dialog.Number()),
                            ChangeSearchLevel);
}

void ResearchCommands::OnModifySearch()
{
    if (CModifySearchDlg dialog(&session_.Window()); dialog.exec() == QDialog::Accepted)
        SendCommandWithSelection(HostCommand(ModifySearch) + (dialog.AddsLevel() ? "" : dialog.EnteredText()),
                                 Input::AfterBlank, ModifySearch);
}

void ResearchCommands::OnGoToPage()
{
    CGoToPageDlg dialog(InputForDialog(session_.Screen()), &session_.Window());
    if (dialog.exec() == QDialog::Accepted)
        session_.SendString(HostCommand(GoToPage) + dialog.EnteredText(), GoToPage);
}

void ResearchCommands::OnGoToDocument()
{
    using enum GoToDialog::Mode;
    CGoToDocDlg dialog(NumberFromInput(InputForDialog(session_.Screen()), 1, GoToDialog::kMaximum),
                       &session_.Window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const char* format = dialog.ChosenMode() == GoTo ? "%d" : dialog.ChosenMode() == Back ? ".pd%d" : ".nd%d";
    session_.SendString(Format(format, dialog.Number()), GoToDocument);
}

void ResearchCommands::OnVariableQuiv()
{
    const int words =
        NumberFromInput(InputForDialog(session_.Screen()), kDefaultQuivWords, CVarQuivDlg::kMaximum);
    if (CVarQuivDlg dialog(words, &session_.Window()); dialog.exec() == QDialog::Accepted)
        session_.SendString(Format(".vq%d", dialog.Number()), VariableQuiv);
}

void ResearchCommands::OnSignOff()
{
    // A host that is asking for an ID has no research session to end.
    if (AsksForId(session_.Screen().m_nCurrentScreenType) || !Status().online)
        RequestDisconnect();
    else
        session_.SendString(HostCommand(SignOff), SignOff);
}

} // namespace korva
