#include "app/session/screen_answers.h"

#include "app/session/command_texts.h"
#include "app/session/research_dialogs.h"
#include "app/support/logon_id.h"
#include "app/support/messages.h"
#include "app/support/settings.h"
#include "include/logonsel.h"

namespace korva {
namespace {

using enum ScreenType;

constexpr char kYes[] = "Y";
constexpr char kNo[] = "N";
constexpr QByteArrayView kSavedOptionText = "You have saved research in option ";

std::optional<char> SubstituteFor(ScreenType type)
{
    const MaskingSettings& masking = Settings().masking;
    const bool masked = AsksForId(type) ? masking.MaskId : type == LibraryPassword && masking.MaskPassword;
    return masked ? std::optional(masking.SubstChar) : std::nullopt;
}

} // namespace

ScreenAnswers::ScreenAnswers(Session& session, DdeJobs& jobs, DocumentOrders& orders)
    : session_(session), jobs_(jobs), pending_(jobs.Pending()), orders_(orders)
{
}

void ScreenAnswers::AnswerScreen()
{
    SessionScreen& screen = session_.Screen();
    const ScreenType type = screen.m_nCurrentScreenType;
    screen.grid.SetMask(SubstituteFor(type));
    // Research that is resumed keeps the client that it had.
    if (screen.m_nPreviousScreenType == ResumeResearch && !IsOneOf(type, {ResumeResearch, ClientId}))
        pending_.clientId.clear();
    orders_.OnNewScreen();

    switch (type) {
    case LogonId:
    case SessionSummary:
        return OnIdScreen();
    case ClientId:
        return OnClientScreen();
    case LibrarySelection:
        pending_.clientChange = false;
        return;
    case EndOfConnection:
        return RequestDisconnect(pending_.signOff ? AfterDisconnect::StayOpen
                                                  : AfterDisconnect::CloseIfConfigured);
    case ResumeResearch:
        return OnResumeResearch();
    case ScreenType::PricingOptions:
        return OnPricingScreen();
    default:
        if (const char* answer = JobAnswer(type))
            session_.SendString(answer);
    }
}

void ScreenAnswers::OnIdScreen()
{
    if (pending_.download && pending_.download->active)
        RequestDisconnect(AfterDisconnect::StayOpen);
    else if (!pending_.download && session_.Screen().m_nCurrentScreenType == SessionSummary &&
             UserIni().Flag(kUserSettings, "Hangup After"))
        RequestDisconnect();
    else
        PerformLogonToOLS();
}

void ScreenAnswers::OnClientScreen()
{
    pending_.clientChange = false;
    if (!pending_.clientId.isEmpty()) {
        session_.SendString(std::exchange(pending_.clientId, {}));
    } else if (pending_.download) {
        const QString clientId = pending_.download->clientId;
        jobs_.EndDownload("OnUpdateSession(SCRN_CLIENT_VALIDATION)");
        session_.SendString(clientId);
    } else if (UserIni().Flag(kUserSettings, "Validation")) {
        session_.ValidateClient();
    }
}

void ScreenAnswers::OnResumeResearch()
{
    if (pending_.clientChange || (pending_.download && !pending_.download->Save)) {
        session_.SendString(kNo);
    } else if (pending_.download) {
        jobs_.EndDownload("OnUpdateSession(SCRN_RESUME_RESEARCH)");
        session_.SendString(kYes);
    }
}

void ScreenAnswers::OnPricingScreen()
{
    if (pending_.clientChange)
        PricingOptions(false);
    else if (pending_.download)
        PricingOptions(pending_.download->Save);
}

const char* ScreenAnswers::JobAnswer(ScreenType type) const
{
    const bool leaving = pending_.clientChange || pending_.signOff;
    const auto& download = pending_.download;
    switch (type) {
    case DeferredDelivery:
        return leaving || download ? kNo : nullptr;
    case StartDelivery:
        return leaving ? kNo : download ? kYes : nullptr;
    case InterruptedDelivery:
        return download ? kNo : nullptr;
    case ConfirmSignOff:
        if (pending_.signOff)
            return kNo;
        if (!download)
            return nullptr;
        // Signing off once more returns to the research.
        return download->cancelled ? FindCommand(Command::SignOff)->hostCommand : download->Save ? kYes : kNo;
    default:
        return nullptr;
    }
}

void ScreenAnswers::PerformLogonToOLS()
{
    orders_.ForgetDeliveryOption();
    if (pending_.download)
        SendJobId();
    else if (pending_.clientChange && !pending_.logonId.isEmpty())
        SendDdeId();
    else if (!UserIni().Flag(kUserSettings, "Logon Popup"))
        SendStoredId();
    else if (!idDialog_)
        SendChosenId();
    Status().logonAnswered = true;
}

void ScreenAnswers::SendJobId()
{
    const QString id = std::exchange(pending_.download->logonId, {});
    if (id.isEmpty())
        jobs_.EndDownload("PerformLogonToOLS(NULL ID)");
    else
        session_.SendString(id);
}

void ScreenAnswers::SendDdeId()
{
    jobs_.AttachClient();
    // The host has refused the ID. Sending it again would go on for ever, with the session busy throughout.
    if (session_.Screen().m_nPreviousScreenType == LogonId &&
        pending_.lastAnswer == pending_.logonId.trimmed())
        pending_.clientChange = false;
    else
        session_.SendString(pending_.logonId);
}

void ScreenAnswers::SendStoredId()
{
    const QString id = ReadLogonId();
    if (id.isEmpty() || AsksForId(session_.Screen().m_nPreviousScreenType))
        return;
    if (Status().logonAnswered && AppMessageBoxById(&session_.Window(), Text::ConfirmSendId, Text::None,
                                                    BoxButtons::YesNo) != Answer::Yes)
        return;
    // The line may have gone while the question was open; then there is nobody to send it to.
    if (Status().online)
        session_.SendString(id, Command::SignOn);
}

void ScreenAnswers::SendChosenId()
{
    char id[kMaxLogonIdLength + 1] = {};
    if (SHOWIDLOGONDLG(&session_.Window(), id, &idDialog_) != 0)
        session_.SendString(DecodeText(QByteArrayView(id, qstrlen(id))));
}

void ScreenAnswers::PricingOptions(bool useSaved)
{
    const ScreenGrid& grid = session_.Screen().grid;
    const QByteArray characters = grid.Characters();
    const qsizetype found = useSaved ? characters.indexOf(kSavedOptionText) : -1;
    if (found >= 0)
        session_.SendString(QString::fromLatin1(characters.mid(found + kSavedOptionText.size(), 1)));
    else if (CPricingDlg dialog(grid, &session_.Window()); dialog.exec() == QDialog::Accepted)
        session_.SendString(QString::number(dialog.ChosenOption()));
}

} // namespace korva
