/*
 * Drives the dialogs for choosing and editing logon IDs, and checks what they return and what they
 * leave in the INI file. The fixture writes two IDs, one in plain text and one sealed by someone
 * else. Each test first queues its answers to the coming dialogs and message boxes on user, and
 * then makes the library call that opens them.
 */
#include "include/logonsel.h"

#include "tests/support/testing.h"

#include <QLineEdit>
#include <QListWidget>

#include <memory>

namespace korva::test {
namespace {

using testing::Not;

constexpr char kFile[] = "C:\\KORVA\\INI\\LOGONSEL.INI";

void Enter(const QDialog& dialog, const QString& name, const QString& id)
{
    Child<QLineEdit>(dialog, "name").setText(name);
    Child<QLineEdit>(dialog, "id").setText(id);
    Click(dialog, "ok");
}

class LogonSel : public testing::Test {
protected:
    LogonSel() { PutFile(kFile, "[Names]\n0=By hand\n1=Foreign\n[IDs]\n0=PLAIN77\n1=sealed:byAnother\n"); }

    // Empty when the row is refused.
    QByteArray Choose(int row, const QString& refusal = {})
    {
        // The library sets this to the open dialog and must clear it before it returns. A refused
        // row leaves the dialog open, so the handler rejects it through this pointer to let the
        // call end.
        QDialog* running = nullptr;
        user.ExpectDialog("chooseLogonId", [&](QDialog& dialog) {
            EXPECT_EQ(running, &dialog);
            Child<QListWidget>(dialog, "ids").setCurrentRow(row);
            Click(dialog, "ok");
            if (dialog.isVisible())
                running->reject();
        });
        if (!refusal.isEmpty())
            user.ExpectBox(refusal);
        char id[kMaxLogonIdLength + 1] = "";
        EXPECT_EQ(SHOWIDLOGONDLG(nullptr, id, &running) != 0, refusal.isEmpty());
        EXPECT_EQ(running, nullptr);
        return id;
    }

    void Customize(const QStringList& buttons)
    {
        // The buttons are captured by value because the handler runs after Customize has returned.
        user.ExpectDialog("logonIdList", [buttons](QDialog& dialog) {
            for (const QString& button : buttons)
                Click(dialog, button);
        });
    }

    User user;
};

TEST_F(LogonSel, StoresEveryIdSealedAndGivesBackTheChosenOne)
{
    const QByteArray longest(kMaxLogonIdLength, 'Z');
    // Edit renames row 0 with a blank ID, which keeps PLAIN77. Add then needs three attempts:
    // "foreign" clashes with "Foreign" despite the case, "Office" lacks an ID, and the last one
    // passes.
    Customize({"edit", "add", "ok"});
    user.ExpectDialog("logonIdEntry", [](QDialog& dialog) { Enter(dialog, "Renamed", ""); });
    user.ExpectDialog("logonIdEntry", [&](QDialog& dialog) {
        Enter(dialog, "foreign", longest);
        Enter(dialog, "Office", "");
        Enter(dialog, "Office", longest);
    });
    user.ExpectBox("already has this name");
    user.ExpectBox("type the ID");
    EXPECT_TRUE(SHOWIDSETUPDLG(nullptr));

    EXPECT_THAT(GetFile(kFile), Not(Has("PLAIN77")));
    EXPECT_THAT(GetFile(kFile), Not(Has(longest)));
    EXPECT_THAT(GetFile(kFile), Has("sealed:byAnother"));
    EXPECT_EQ(Choose(0), "PLAIN77");
    EXPECT_EQ(Choose(1, "cannot be read"), "");
    EXPECT_EQ(Choose(2), longest);
}

TEST_F(LogonSel, RemovesOnlyOnOk)
{
    Customize({"remove", "cancel"});
    EXPECT_FALSE(SHOWIDSETUPDLG(nullptr));
    EXPECT_THAT(GetFile(kFile), Has("By hand"));

    // The second click needs no new selection, and removing both rows empties the file, headings
    // included.
    Customize({"remove", "remove", "ok"});
    EXPECT_TRUE(SHOWIDSETUPDLG(nullptr));
    EXPECT_EQ(GetFile(kFile).trimmed(), "");
}

TEST_F(LogonSel, EndsWhenItsOwnerGoes)
{
    struct Owner : QWidget {
        QDialog* idDialog = nullptr;
    };
    auto owner = std::make_unique<Owner>();
    user.ExpectDialog("chooseLogonId", [](QDialog& dialog) { Click(dialog, "customize"); });
    // The owner dies while the inner dialog is open, and idDialog dies with it. The call must then
    // return zero without writing through that pointer.
    user.ExpectDialog("logonIdList", [&](QDialog&) { owner.reset(); });
    char id[kMaxLogonIdLength + 1] = "";
    EXPECT_FALSE(SHOWIDLOGONDLG(owner.get(), id, &owner->idDialog));
}

} // namespace
} // namespace korva::test
