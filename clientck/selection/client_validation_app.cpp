#include "clientck/selection/client_validation_app.h"

#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "clientck/selection/client_messages.h"
#include "clientck/selection/client_select_dialog.h"
#include "platform/environment.h"

namespace korva {
namespace {

bool IsReadable(QString& path)
{
    return ExpandEnvironmentPath(path) == Expansion::Done && ReadAccess(path) == Access::Granted;
}

// Finds the client validation INI file.
bool ReadIniChain(QString& clientIni)
{
    QString adminIni = WinIni().String(kProductSection, "admin path");
    if (!IsReadable(adminIni))
        return ShowClientMessage(ClientText::NoAdminIni);
    clientIni = Profile(adminIni).String(kIniPaths, "ClientValidation");
    if (!IsReadable(clientIni))
        return ShowClientMessage(ClientText::NoClientIni);
    const QString dataFile = DataFilePath(Profile(clientIni));
    if (dataFile.isEmpty())
        return ShowClientMessage(ClientText::DataFileNotNamed);
    return ReadAccess(dataFile) == Access::Granted || ShowClientMessage(ClientText::NoDataFile);
}

} // namespace

bool ClientValidationApp::InitInstance(const QStringList& arguments)
{
    if (!caller_.ParseCommandLine(arguments))
        return false;
    QString clientIni;
    if (!ReadIniChain(clientIni)) {
        caller_.SendFailure();
        return false;
    }
    ClientSelectDialog(Profile(clientIni), caller_).exec();
    return true;
}

} // namespace korva
