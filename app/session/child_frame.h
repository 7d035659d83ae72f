// The session window: receives the host's screens, routes the commands, and hands the work to its members.
#pragma once

#include "app/session/command_enabling.h"
#include "app/session/diary.h"
#include "app/session/image_commands.h"
#include "app/session/recording.h"
#include "app/session/research_commands.h"
#include "app/session/screen_answers.h"
#include "app/session/session_clipboard.h"
#include "app/session/session_keyboard.h"

#include <QMdiSubWindow>

namespace korva {

class ClientValidation;
class CZelCom;

// To the session window, after [SESSION] TypeAhead has been written.
struct UWM_TYPEAHEADCHANGED {
    static constexpr int kType = 0x48A;
};

enum class ValidationTime { BeforeSignOn, DuringResearch };

// Belongs to the MDI area. Once closed, it deletes itself as soon as none of its members is running.
class CChildFrame final : public QMdiSubWindow,
                          public CommandTarget,
                          public SessionSink,
                          public Session,
                          private OutputOwner,
                          private ImageOwner {
    Q_OBJECT

public:
    // Shows the window, and binds the stream to it.
    CChildFrame(Workspace& workspace, CBstream& stream, CZelCom& link);
    ~CChildFrame() override;

    // Closes the window without asking whether to, and ends its dialogs.
    void CloseSession();

    bool OnCommand(Command command) override;
    SessionImages& Images() { return images_; }
    Diary& SessionDiary() { return diary_; }
    const Recording& SessionRecording() const { return recording_; }

    SessionScreen& Screen() override { return screen_; }
    void SendString(const QString& text, Command command = Command::None,
                    Chaining chaining = Chaining::No) override;
    void SendTextBuffer() override;
    void TypeText(const QString& text, bool send);

    void RunClientValidation(ValidationTime time);
    // Ignored unless an answer is awaited. Nothing stands for a failure.
    void OnClientIdChosen(const std::optional<QString>& answer);

    // For the DDE server.
    bool IsBusy() const { return jobs_.IsBusy(); }
    bool OnDdeExecute(DdeCommand job, const QString& argument = {});
    QString GetDdeRequestData(DdeItem item, int line = 0) const
    {
        return jobs_.GetDdeRequestData(item, line);
    }
    void SetDdeSignOnIds(const QString& logonId, const QString& clientId);
    // The idle time counts from the next command or screen.
    void EnableDdeIdleTimer() { jobs_.AttachClient(); }

    QObject& MessageReceiver() override { return *this; }
    void PutCells(QByteArrayView text, bool bold) override;
    void SetScreenSize(int rows, int columns) override;
    void ClearScreen() override;
    void HomeCursor() override;
    void BeginBusy(Command command) override;
    void EndBusy() override;
    void NewScreenEscS(const std::optional<OlsInfo>& header) override;
    bool IsAtEndOfConnection() const override
    {
        return screen_.m_nCurrentScreenType == ScreenType::EndOfConnection;
    }
    bool HasDownloadDialog() const override { return output_.HasDownloadDialog(); }
    BlockOutcome WriteTextBlock(const HostTextBlock& block) override;
    QString GetPrintFormatCode() override { return SessionOutput::GetPrintFormatCode(); }
    bool DisplayNewImage(const QString& tempFile, const SgmlImageInfo& info) override;
    bool ShowLocalImage(int number) override;
    bool IsChainedCommand() const override { return chained_; }

signals:
    void Closed();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Held by every member under which a dialog can run.
    class Running;

    QWidget& Window() override { return *this; }
    void ValidateClient() override { RunClientValidation(ValidationTime::DuringResearch); }

    void SendReply(const QByteArray& text) override;
    void OnPrintTextStopped() override;
    bool IsLineLost() const override;
    void SendCommand(const QString& text) override { SendString(text); }
    const DdeDownloadRequest* DdeJob() const override;
    void ClearTypeAhead() override { keyboard_.ClearTypeAhead(); }
    QString ScreenText() const override { return screen_.text; }
    int ScreenRows() const override { return screen_.grid.Rows(); }
    int ScreenColumns() const override { return screen_.grid.Columns(); }

    QMdiSubWindow& SubWindow() override { return *this; }
    SessionSink& Sink() override { return *this; }
    CommandTarget& Commands() override { return *this; }
    const OlsInfo& Header() const override { return screen_.header; }
    void RequestImages(const QString& text) override { SendString(text, Command::None, Chaining::Requested); }
    void SetChainedCommand() override { chained_ = true; }
    bool IsUnattended() const override { return jobs_.Pending().signOff || jobs_.Pending().download; }

    void Open();
    void OnMDIActivate();
    void OnWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now);
    void BringForward();
    void OnUpdateSession();
    bool OnWindowCommand(Command command);
    void OnScreenPrint();
    void OnPrintImages();
    void Shut(bool disconnect);

    Workspace& workspace_;
    CBstream& stream_;
    CZelCom& link_;
    const int number_;

    SessionScreen screen_;
    ScreenView view_;
    SessionKeyboard keyboard_;
    SessionClipboard clipboard_;
    CommandEnabling enabling_;
    Diary diary_;
    Recording recording_;
    SessionOutput output_;
    SessionImages images_;
    DocumentOrders orders_;
    DdeJobs jobs_;
    ScreenAnswers answers_;
    ResearchCommands researchCommands_;
    ImageCommands imageCommands_;
    std::unique_ptr<ClientValidation> validation_;

    ValidationTime validationTime_ = ValidationTime::BeforeSignOn;
    bool busy_ = false;
    bool chained_ = false;
    bool gaveWayToImages_ = false; // would be maximized but for an image window
    bool closed_ = false;
    int running_ = 0;
};

} // namespace korva
