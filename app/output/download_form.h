// The controls of the Print/Download dialog, and the rules by which they enable one another.
#pragma once

#include "app/output/download_targets.h"
#include "app/output/path_field.h"

#include <QWidget>

class QCheckBox;

namespace korva {

class DownloadForm : public QWidget {
public:
    DownloadForm();

    // As the download INI file has them.
    void ShowDefaults();
    void ShowChoices(const DownloadChoices& choices);
    // A name without a directory is in the download directory.
    DownloadChoices Choices() const;
    // Keeps the name for the next dialog.
    void RememberFile() const;

    void SetFocusOn(DownloadTargets::Target target);

private:
    QWidget* MakeTargets();
    QWidget* MakeKorform();
    void ApplyRules();
    void ApplyOptionsOff();
    QString PathIn(const PathField& field) const;

    QString directory_;
    QCheckBox* toFile_;
    QCheckBox* toPrinter_;
    QCheckBox* useKorform_;
    QPushButton* selectPrinter_;
    QPushButton* korformSettings_;
    PathField file_;
    PathField korformOutput_;
};

} // namespace korva
