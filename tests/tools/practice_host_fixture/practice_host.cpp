/*
 * Starts korva-host on port 0, so that the system picks a free one, and takes the real port from
 * behind the last colon of its first output line.
 */
#include "tests/tools/practice_host_fixture/practice_host.h"

#include "platform/installation.h"
#include "platform/profile.h"

namespace korva::test {

PracticeHost::PracticeHost(const QStringList& options)
    : port_(process_.StartAndReadLine(InstalledProgram("korva-host"), QStringList{"--port", "0"} + options)
                .section(':', -1)
                .toUShort())
{
    InstallDrive();
    if (!Profile("C:\\KORVA\\COMM\\connections.ini").WriteInt("Connection1", "Target", port_))
        qFatal("connections.ini could not be written");
}

} // namespace korva::test
