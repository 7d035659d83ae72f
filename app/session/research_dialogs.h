// The small dialogs that ask for the value of a research command.
#pragma once

#include "app/support/string_table.h"
#include "platform/desktop/dialog.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace korva {

class ScreenGrid;

// One line of text, under a prompt.
class CInputDlg : public Dialog {
public:
    CInputDlg(Text caption, Text prompt, HelpContext helpContext, const QString& text, QWidget* owner);

    QString EnteredText() const;

private:
    QLineEdit* edit_;
};

// Stays open until its edit holds a number from 1 to the maximum.
class NumberDialog : public Dialog {
public:
    QString EnteredText() const;
    int Number() const { return EnteredText().toInt(); }

    void accept() override;

protected:
    struct Description {
        const char* name;
        const char* title;
        const char* label;
        const char* hint;
        int maximum;
        HelpContext helpContext;
    };

    NumberDialog(const Description& description, const QString& text, QWidget* owner);

    virtual bool NeedsNumber() const { return true; }
    // Adds a choice that, while it is checked, takes the place of the number.
    void AddAlternative(QCheckBox* alternative);

private:
    int maximum_;
    QBoxLayout* layout_;
    QWidget* field_;
    QLineEdit* edit_;
};

class CSearchLevelDlg : public NumberDialog {
public:
    explicit CSearchLevelDlg(QWidget* owner);

    bool WantsSummary() const;

private:
    bool NeedsNumber() const override { return !WantsSummary(); }

    QCheckBox* summary_;
};

class CModifySearchDlg : public NumberDialog {
public:
    explicit CModifySearchDlg(QWidget* owner);

    bool AddsLevel() const;

private:
    bool NeedsNumber() const override { return !AddsLevel(); }
};

class CGoToPageDlg : public NumberDialog {
public:
    CGoToPageDlg(const QString& text, QWidget* owner);
};

class CVarQuivDlg : public NumberDialog {
public:
    static constexpr int kMaximum = 255;

    CVarQuivDlg(int words, QWidget* owner);
};

// Offers the numbered options that stand on the screen.
class CPricingDlg : public Dialog {
public:
    CPricingDlg(const ScreenGrid& grid, QWidget* owner);

    // Rejected at once when the screen has no options.
    int exec() override;
    int ChosenOption() const;

private:
    void Place() override;

    QListWidget* options_;
};

} // namespace korva
