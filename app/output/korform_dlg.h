// The File menu's dialog that runs the formatter on any file.
#pragma once

#include "app/output/path_field.h"
#include "include/korform.h"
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
    std::optional<KorformMode> SettleOutput(QString& output);

    PathField input_;
    PathField output_;
    QWidget* controls_;
};

} // namespace korva
