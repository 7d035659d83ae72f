/*
 * Brings the client up and takes it down in a fixed order. InitInstance reads the ini chain and
 * the settings, prepares DDE, then creates the main window and registers it with DDE; the
 * destructor undoes this from the other end.
 */
#include "app/shell/research_app.h"

#include "app/images/image_libraries.h"
#include "app/shell/ini_chain.h"
#include "app/shell/main_frame.h"
#include "app/support/settings.h"
#include "platform/desktop/icons.h"

#include <QApplication>

namespace korva {

CResearchApp::CResearchApp()
{
    QApplication::setDesktopFileName("korva");
    QApplication::setWindowIcon(LoadIcon("korva"));
    // A dialog may hide the main window; only closing that ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

CResearchApp::~CResearchApp()
{
    // Registration was given a reference to the frame, so it ends before the frame is destroyed.
    // After a failed InitInstance frame_ may still be null, and reset() then does nothing.
    dde_.DdeKorvaUnregister();
    frame_.reset();
    ExitInstance();
}

bool CResearchApp::InitInstance(const QStringList& arguments)
{
    Settings().startedForDde = arguments.join(' ').contains("/D", Qt::CaseInsensitive);
    if (!Settings().startedForDde)
        splash_.Show();
    if (!ReadIniChain(splash_))
        return false;
    ReadSettings();
    dde_.DdeKorvaInitialize();

    frame_ = std::make_unique<CMainFrame>();
    if (!frame_->Create())
        return false;
    dde_.DdeKorvaRegister(*frame_);
    QObject::connect(frame_.get(), &CMainFrame::Closed, [] { QCoreApplication::exit(EXIT_SUCCESS); });
    frame_->Show();
    frame_->KeyMap().Load();
    return true;
}

void CResearchApp::ExitInstance()
{
    FreeAccuSoftLibrary();
    FreeImageFileLibrary();
    dde_.DdeKorvaUninitialize();
}

} // namespace korva
