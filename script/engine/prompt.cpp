/*
 * Shows a modal box for a step's prompt and turns the user's choice into a ComCode. RunPrompt
 * sends the type Answer to the question dialog and the other types to a plain message box, with
 * the stop button disabled meanwhile. The question dialog checks the answer when it is accepted,
 * and stays open until the checks let End close it or the user dismisses it.
 */
#include "script/engine/prompt.h"

#include "platform/desktop/dialog.h"
#include "script/engine/progress.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace korva {
namespace {

constexpr int kMaxAnswerLength = 120;
constexpr int kBlankAnswerText = 5102;
constexpr int kLongAnswerText = 5103;

int ShowNote(const QString& text, QMessageBox::StandardButtons buttons, QWidget* owner)
{
    QMessageBox box(buttons == QMessageBox::Ok ? QMessageBox::Information : QMessageBox::Question,
                    "Please Note", text, buttons);
    // The text is shown as written, even if it looks like rich text.
    box.setTextFormat(Qt::PlainText);
    SetOwner(box, owner);
    return box.exec();
}

QMessageBox::StandardButtons ButtonsFor(PromptType type)
{
    switch (type) {
    case PromptType::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptType::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptType::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

ComCode Confirm(const Prompt& prompt, QWidget* owner)
{
    const int choice = ShowNote(prompt.text, ButtonsFor(prompt.type), owner);
    // No and Cancel both count as the user stopping.
    const bool agreed =
        choice == QMessageBox::Ok || choice == QMessageBox::Retry || choice == QMessageBox::Yes;
    return agreed ? ComCode::Ok : ComCode::UserStopped;
}

class QuestionDialog : public Dialog {
public:
    QuestionDialog(const QString& question, QWidget* owner) : Dialog("question", "Please Answer:", owner)
    {
        auto* text = Named<QPlainTextEdit>("questionText", question);
        HANDLEQUESTIONEDITAREA(*text);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addWidget(answer_);
        layout->addWidget(MakeButtons());
        answer_->setFocus();
        resize(fontMetrics().averageCharWidth() * 56, fontMetrics().height() * 11);
    }

    ComCode Outcome() const { return outcome_; }
    QByteArray Answer() const { return answer_->text().toUtf8(); }

    // Takes the place of the plain accept, so the dialog does not close until the text has been
    // checked. 120 characters pass and 121 are refused; blanks alone do not count as an empty
    // answer.
    void accept() override
    {
        if (answer_->text().size() > kMaxAnswerLength)
            RefuseLongAnswer();
        else if (answer_->text().isEmpty())
            ConfirmBlankAnswer();
        else
            End(ComCode::Ok);
        // Matters when the dialog stays open: the user can type again at once.
        answer_->setFocus();
    }

private:
    void RefuseLongAnswer()
    {
        const QString format = Errors().getErrorText(
            kLongAnswerText,
            "Your answer was greater than %d charaters in length. Choose retry if you wish to enter another "
            "answer.");
        if (ShowNote(Format(format, kMaxAnswerLength), QMessageBox::Retry | QMessageBox::Cancel, this) !=
            QMessageBox::Retry)
            End(ComCode::AnswerTooLong);
    }

    void ConfirmBlankAnswer()
    {
        const QString text = Errors().getErrorText(
            kBlankAnswerText,
            "Your answer was blank, this is a valid response.\nIf it is the correct reponse choose yes.");
        const int choice = ShowNote(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        // No goes back to the question, Yes accepts the empty answer, and Cancel or closing the
        // note stops.
        if (choice != QMessageBox::No)
            End(choice == QMessageBox::Yes ? ComCode::Ok : ComCode::UserStopped);
    }

    void End(ComCode outcome)
    {
        outcome_ = outcome;
        // The base version, because accept of this class would start the checks again.
        Dialog::accept();
    }

    QLineEdit* answer_ = Named<QLineEdit>("answer");
    // Stands when the dialog is closed without End.
    ComCode outcome_ = ComCode::Failed;
};

} // namespace

Result RunPrompt(const Prompt& prompt, QWidget* owner, QByteArray& answer)
{
    EnableStop(false);
    const ComCode code = prompt.type == PromptType::Answer ? PROMPTSUBHANDLER(prompt.text, owner, answer)
                                                           : Confirm(prompt, owner);
    EnableStop(true);
    return code;
}

ComCode PROMPTSUBHANDLER(const QString& question, QWidget* owner, QByteArray& answer)
{
    QuestionDialog dialog(question, owner);
    dialog.exec();
    // Copied whatever the outcome, so the caller must look at the code before using it.
    answer = dialog.Answer();
    return dialog.Outcome();
}

void HANDLEQUESTIONEDITAREA(QPlainTextEdit& area)
{
    area.setReadOnly(true);
    area.setFocusPolicy(Qt::NoFocus);
    // The viewport covers the text and has a cursor of its own, so setting one on the area would
    // not be enough.
    area.viewport()->setCursor(Qt::ArrowCursor);
    QPalette colours = area.palette();
    colours.setColor(QPalette::Base, Qt::lightGray);
    colours.setColor(QPalette::Text, Qt::black);
    area.setPalette(colours);
}

} // namespace korva
