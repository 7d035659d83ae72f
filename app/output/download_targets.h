// Where the text of one download goes: a file, the printer or both, and through the formatter at the end.
#pragma once

#include "app/host/host_records.h"
#include "app/output/text_printer.h"

#include <functional>
#include <optional>

namespace korva {

// Ends in a backslash. Says so when its environment references cannot be expanded.
QString ReadDownloadDirectory(QWidget* owner);

struct DownloadChoices {
    bool toFile = false;
    bool toPrinter = false;
    bool useKorform = false;
    QString file;
    QString korformOutput;
};

// Those of the last download that started in this run of the program; no target before the first.
DownloadChoices& LastDownloadChoices();

class DownloadTargets {
public:
    enum class Target { File, Korform, Printer };
    enum class ExistingFile { Ask, Append, ReplaceSilently };

    // The owner of every question.
    explicit DownloadTargets(QWidget& window) : window_(window) {}

    // Checks the paths and opens the printer. Gives the target that cannot be used, after explaining why.
    std::optional<Target> PrepareTargets(const DownloadChoices& choices, ExistingFile existing);

    // Tries until the block is with every target; false when the user gives up.
    bool WriteBlock(const HostTextBlock& block);
    void ClosePrinter();

    QString PrintFormatRequest() const;
    bool NeedsFormatting() const { return choices_.useKorform && !nothingWritten_; }
    void RunFormatter();

private:
    bool PrepareFile(ExistingFile existing);
    bool PreparePrinter();
    bool WriteToFile(const QByteArray& text);
    bool WriteToPrinter(const QByteArray& text);
    bool TryUntilDone(const QString& question, const std::function<bool()>& attempt);

    QWidget& window_;
    DownloadChoices choices_;
    CTextPrinter printer_;
    bool overwrite_ = false;
    bool passThrough_ = false;
    bool nothingWritten_ = true;
};

// The question is whether to cancel, so true is the answer No.
bool AskToTryAgain(const QString& question, QWidget* owner);

} // namespace korva
