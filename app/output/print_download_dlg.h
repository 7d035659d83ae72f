// One download: lets the user choose its targets, writes the host's blocks to them and answers the host.
#pragma once

#include "app/output/download_targets.h"
#include "platform/desktop/dialog.h"

#include <QIcon>

#include <array>
#include <deque>

class QLabel;

namespace korva {

class DownloadForm;

// Any member may open a further dialog, so a caller keeps the object alive across the call.
class CPrintDownloadDlg : public Dialog {
public:
    using Sender = std::function<void(const QByteArray&)>;
    // True once the host can hear no answer, and then for good.
    using LineCheck = std::function<bool()>;

    CPrintDownloadDlg(QWidget& owner, Sender send, LineCheck isLineLost);

    // A download starts in one of these three ways. The first two return when it is over.
    void RunManual();
    // With the choices of the last download, which must have had a target.
    void RunAutomatic();
    // Never shows the dialog.
    bool StartDdeDownload(const DownloadChoices& choices);

    // A block that comes before the targets are ready is kept, and answered once it has been written.
    BlockOutcome WriteTextBlock(const HostTextBlock& block);

    void CancelDdeDownload();
    // The host's end waits for the blocks that are kept; the session's does not.
    void FinishDownload(bool endedBySession);
    bool IsOver() const { return stage_ == Stage::Over; }

    void accept() override;
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    enum class Stage { Choosing, WritingKeptBlocks, Running, Finishing, Over };

    void OnContinueDownload();
    bool Start();
    void WriteKeptBlocks(bool inSlices = true);
    bool WriteBlock(const HostTextBlock& block);
    void Cancel();
    void End();
    bool IsEnding() const { return stage_ >= Stage::Finishing; }

    void EnableControls(bool enabled);
    void ShowActivity();
    void SetMainWindowHidden(bool hidden);

    Sender send_;
    LineCheck isLineLost_;
    DownloadTargets targets_{*this};
    std::deque<HostTextBlock> keptBlocks_;
    Stage stage_ = Stage::Choosing;
    bool cancelled_ = false;
    bool hostHasFinished_ = false;
    bool mainWindowHidden_ = false;

    DownloadForm* form_;
    QLabel* activity_;
    QLabel* status_;
    QDialogButtonBox* buttons_;
    std::array<QIcon, 2> pictures_;
    bool animationPhase_ = false;
};

} // namespace korva
