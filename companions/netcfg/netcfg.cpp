// NETCFG's entry points. Each reads connections.ini anew, so a change on disk counts at the next sign-on.
#include "include/netcfg.h"

#include "companions/netcfg/connection_list.h"
#include "companions/netcfg/setup_dialog.h"
#include "include/text_field.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/text.h"

#include <algorithm>

namespace korva {
namespace {

constexpr std::int16_t kListSize = 2 * sizeof(ConnectionEntry);

struct Library {
    QString directory;
    decltype(NetCfgSetup::HelpCallback) showHelp;

    Profile ConnectionsFile() const { return Profile(JoinPath(directory, "connections.ini")); }
};

std::optional<Library> library;

ConnectionList CurrentList()
{
    return library ? LoadConnections(library->ConnectionsFile()) : ConnectionList();
}

std::optional<Connection> FindConnection(ConnectionEntry entry)
{
    const ConnectionList list = CurrentList();
    const auto found = list.connections.find(entry);
    return found == list.connections.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

std::int16_t cm_Initialize(const NetCfgSetup* setup)
{
    library.reset();
    QString directory = setup ? DecodeText(FieldText(setup->Directory)) : QString();
    if (directory.isEmpty() || ExpandEnvironmentPath(directory) != Expansion::Done)
        return false;
    library = Library{directory, setup->HelpCallback};
    return true;
}

void cm_Terminate()
{
    library.reset();
}

std::int16_t DisplayDialog(QWidget* owner)
{
    if (!library)
        return false;
    const SetupContext context{library->ConnectionsFile(),
                               ScriptCatalog(Profile(JoinPath(library->directory, "comprefs.ini"))),
                               library->showHelp};
    return SetupDialog(context, owner).exec() == QDialog::Accepted;
}

std::int16_t GetNumConnections()
{
    return static_cast<std::int16_t>(std::min<std::size_t>(CurrentList().connections.size(), INT16_MAX));
}

std::int16_t GetConnectionListSize()
{
    return kListSize;
}

std::int16_t GetConnectionList(ConnectionEntry* list, std::int16_t size)
{
    if (!library || !list || size < kListSize)
        return false;
    const ConnectionList current = CurrentList();
    list[0] = current.primary;
    list[1] = current.backup;
    return true;
}

std::int16_t GetCommDialParam(CommInfo* comm, CommDialInfo* dial, ConnectionType* type, ConnectionEntry entry)
{
    const auto connection = FindConnection(entry);
    if (!connection || !comm || !dial || !type)
        return false;
    *comm = connection->comm;
    *dial = connection->dial;
    *type = connection->type;
    return true;
}

std::int16_t GetCommLogonParam(CommNetInfo* net, ConnectionEntry entry)
{
    const auto connection = FindConnection(entry);
    if (!connection || !net)
        return false;
    *net = connection->net;
    return true;
}

} // namespace korva
