// Each line as a DDE request, poke and command, to a session window that shows a screen.
#include "app/dde/dde_transactions.h"
#include "app/session/child_frame.h"
#include "app/shell/ini_chain.h"
#include "app/shell/main_frame.h"
#include "app/shell/splash_wnd.h"
#include "app/support/settings.h"
#include "fuzz/support/fuzzer.h"
#include "platform/text.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace korva::fuzz {
namespace {

class Client final : public DdeFrame {
public:
    explicit Client(CMainFrame& frame) : session_(new CChildFrame(frame, frame.Stream(), frame.Link()))
    {
        Status() = {.online = true};
        frame.Stream().Process("\033Cplain \0331bold\r\nrow\033H");
        // There is no link, so each command that is sent shows a box instead.
        dismiss_.callOnTimeout([] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->done(QDialog::Rejected);
        });
        dismiss_.start(0);
    }

    ~Client() { session_->CloseSession(); }

    CChildFrame* SessionWindow() const override { return session_.get(); }
    void SetDdeSignOnIds(const QString&, const QString&) override {}
    void SetDotId(const QString&) override {}

private:
    std::unique_ptr<CChildFrame> session_;
    QTimer dismiss_;
};

} // namespace

void TestOneInput(const QByteArray& input)
{
    RequireApplication();
    static CMainFrame* const frame = [] {
        Splash splash;
        Require(ReadIniChain(splash), "drive C: is installed");
        ReadSettings();
        return new CMainFrame;
    }();

    Client client(*frame);
    for (const QString& line : TextLines(input).mid(0, 8)) {
        DdeKorvaRequest(client, line);
        DdeKorvaPoke(client, line.section('=', 0, 0), line.section('=', 1));
        DdeKorvaExecute(client, line);
    }
}

} // namespace korva::fuzz
