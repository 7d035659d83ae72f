// The File menu's dialog that runs the formatter on any file.
#pragma once

#include "app/output/korform_run.h"
#include "app/output/path_field.h"
#include "platform/desktop/dialog.h"

#include <optional>

namespace korva {

class CKorformDlg : public Dialog {
public:
    explicit CKorformDlg(QWidget* owner);

    void accept() override;
    void reject() override;

private:
    // Nothing when the user must give another output.
    std::optional<ExistingOutput> SettleOutput(QString& output);

    PathField input_;
    PathField output_;
    QWidget* controls_;
};

} // namespace korva
