// The order in which the client starts and ends.
#pragma once

#include "app/dde/dde_server.h"
#include "app/shell/splash_wnd.h"

#include <QStringList>

#include <memory>

namespace korva {

class CMainFrame;

class CResearchApp {
public:
    CResearchApp();
    ~CResearchApp();

    // True when the main window is up; otherwise the user has been told why it is not.
    bool InitInstance(const QStringList& arguments);

    CMainFrame& MainFrame() { return *frame_; }

private:
    void ExitInstance();

    Splash splash_;
    std::unique_ptr<CMainFrame> frame_;
    DdeServer dde_;
};

} // namespace korva
