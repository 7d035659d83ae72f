// Asks for a document or an image: by its number, or by how far back or forward it lies.
#pragma once

#include "platform/desktop/dialog.h"

#include <array>

class QButtonGroup;
class QLineEdit;

namespace korva {

class GoToDialog : public Dialog {
public:
    static constexpr int kMaximum = 31767;
    enum class Mode { GoTo, Back, Forward };

    // After OK.
    Mode ChosenMode() const;
    int Number() const { return number_; }

    void accept() override;

protected:
    GoToDialog(const QString& name, const QString& noun, HelpContext helpContext, int number, QWidget* owner);

private:
    void Choose(int mode);

    int number_;
    QButtonGroup* modes_;
    std::array<QLineEdit*, 3> edits_;
};

class CGoToDocDlg : public GoToDialog {
public:
    CGoToDocDlg(int number, QWidget* owner);
};

class CGoToImageDlg : public GoToDialog {
public:
    CGoToImageDlg(int number, QWidget* owner);
};

} // namespace korva
