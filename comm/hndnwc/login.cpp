/*
 * Logs in to the name service, either silently with stored values or through a modal dialog. LogIn
 * reads the settings and chooses between the two; both end in NASISETSESSIONNAME. The dialog is
 * filled from the same stored values, tries the login while it is still open, and writes the
 * values back only once a login succeeds. The result is kLoggedIn, one of the dialog's negative
 * numbers or a NASI code.
 */
#include "comm/hndnwc/login.h"

#include "include/handler_exports.h"
#include "platform/desktop/dialog.h"
#include "platform/drivers/nasi_library.h"
#include "platform/profile.h"
#include "platform/secrets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace korva {
namespace {

constexpr char kSection[] = "Netware Connect Info";
// This and the next are the dialog's results besides kLoggedIn: closed by the user, and closed
// after a failed login that the user did not want to retry.
constexpr int kCancelled = -10;
constexpr int kGivenUp = -15;

constexpr int kLongestUser = 48;
constexpr int kLongestPassword = 24;
constexpr int kLongestSession = 15;
constexpr int kWidthInCharacters = 32;

// By the value of SavePassword.
constexpr Qt::CheckState kSaveStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

// The texts are cut to what the dialog's fields can hold. The password is cut after Unseal, since
// the limit is for its plain text, not for the sealed form.
NasiLogin StoredLogin(const Profile& ini)
{
    return {ini.String(kSection, "User", {}, kLongestUser),
            Unseal(ini.String(kSection, "Password")).left(kLongestPassword),
            ini.String(kSection, "Session", {}, kLongestSession), ini.Int(kSection, "GlobalFlag") != 0};
}

// The third state is the administrator's way to forbid saving: no click leads to it or away from it.
class SaveBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        if (checkState() != Qt::PartiallyChecked)
            setCheckState(isChecked() ? Qt::Unchecked : Qt::Checked);
    }
};

class LoginDialog : public Dialog {
public:
    explicit LoginDialog(const Profile& ini) : Dialog("NWCLOGIN", "NetWare Connect Login"), ini_(ini)
    {
        const NasiLogin stored = StoredLogin(ini);
        auto* form = new QFormLayout;
        user_ = AddEdit(*form, "user", "&Username", stored.user, kLongestUser);
        password_ = AddEdit(*form, "password", "&Password", stored.password, kLongestPassword);
        password_->setEchoMode(QLineEdit::Password);
        session_ = AddEdit(*form, "session", "Session &Name", stored.session, kLongestSession);

        global_ = Named<QCheckBox>("globalFlag", "Set &Global Flag");
        global_->setChecked(stored.global);
        form->addRow(QString(), global_);
        save_ = Named<SaveBox>("savePassword", "&Save Password");
        // A value outside the table, such as 3, leaves the box unchecked.
        if (const int saved = ini.Int(kSection, "SavePassword");
            saved >= 0 && saved < std::ssize(kSaveStates))
            save_->setCheckState(kSaveStates[saved]);
        form->addRow(QString(), save_);

        QDialogButtonBox* buttons = MakeButtons();
        QPushButton* login = buttons->button(QDialogButtonBox::Ok);
        login->setText("&Login");
        login->setObjectName("login");

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(buttons);
        user_->setFocus();
    }

    // exec only waits for the dialog to close; the reason is in outcome_, which stays kCancelled
    // unless accept changes it.
    int Run()
    {
        exec();
        return outcome_;
    }

    // Runs on the Login button. After a failed login that the user wants to retry, nothing is
    // closed, so the dialog stays open with the texts as typed.
    void accept() override
    {
        const NasiLogin login{user_->text(), password_->text(), session_->text(), global_->isChecked()};
        if (NASISETSESSIONNAME(login) == NasiCode::Ok) {
            Store(login);
            outcome_ = kLoggedIn;
            Dialog::accept();
        } else if (!WantsToRetry()) {
            outcome_ = kGivenUp;
            reject();
        }
    }

private:
    QLineEdit* AddEdit(QFormLayout& form, const char* name, const char* label, const QString& text,
                       int longest)
    {
        auto* edit = Named<QLineEdit>(name, text);
        edit->setMaxLength(longest);
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);
        form.addRow(label, edit);
        return edit;
    }

    bool WantsToRetry()
    {
        QMessageBox box(QMessageBox::Warning, "NetWare Connect", "Login Failed",
                        QMessageBox::Ok | QMessageBox::Cancel);
        SetOwner(box, this);
        return box.exec() == QMessageBox::Ok;
    }

    void Store(const NasiLogin& login) const
    {
        // The reverse of the constructor's lookup: the state's place in kSaveStates is the stored
        // number, so Checked is written as 1 and PartiallyChecked as 2.
        const auto saved = std::ranges::find(kSaveStates, save_->checkState()) - kSaveStates;
        Profile::Entries entries{{"User", login.user},
                                 {"Session", login.session},
                                 {"GlobalFlag", QString::number(login.global)},
                                 {"SavePassword", QString::number(saved)}};
        // The password is written just for Checked, and sealed; if Seal yields nothing, the other
        // entries are still written.
        if (const auto sealed = save_->checkState() == Qt::Checked ? Seal(login.password) : std::nullopt)
            entries.emplace_back("Password", *sealed);
        ini_.Write(kSection, entries);
    }

    Profile ini_;
    int outcome_ = kCancelled;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* session_;
    QCheckBox* global_;
    QCheckBox* save_;
};

} // namespace

int LOGINDIALOGPROC(const char* iniPath)
{
    return LoginDialog(Profile(iniPath)).Run();
}

int LogIn(const QString& iniPath)
{
    const Profile ini(iniPath);
    // Autologin must be exactly 1 for the silent way. If that login fails, its code is returned
    // and no dialog follows.
    if (ini.Int(kSection, "Autologin") != 1)
        return LOGINDIALOGPROC(iniPath.toUtf8());
    const NasiCode code = NASISETSESSIONNAME(StoredLogin(ini));
    return code == NasiCode::Ok ? kLoggedIn : static_cast<int>(code);
}

} // namespace korva
