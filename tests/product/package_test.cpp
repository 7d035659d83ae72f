// The Debian package: what it holds, and what it asks the system for.
#include "tests/sandbox/sandbox.h"
#include "tests/support/testing.h"

#include <QDir>
#include <QFile>

namespace korva::test {

// Builds the package from the finished build directory into the sandbox, and then reads it with
// dpkg without installing it, so the system stays as it is.
TEST(Product, PackagesTheProgramsWithTheirDesktopEntryIconAndDependencies)
{
    const QString directory = Sandbox::Path("package");
    ASSERT_EQ(test::Run(CPACK, {"--config", BUILD_DIRECTORY "/CPackConfig.cmake", "-B", directory}).exitCode,
              0);
    const QStringList packages = QDir(directory).entryList({"korva_*.deb"});
    // Stops here unless there is exactly one package, because everything below looks at the first.
    ASSERT_EQ(packages.size(), 1);
    const QString package = directory + '/' + packages[0];

    const QString files = test::Run("dpkg", {"--contents", package}).output;
    // The names start with "./" because that is how dpkg lists the contents.
    for (const char* file : {"./usr/bin/korva", "./usr/bin/korva-host", "./usr/bin/clientck",
                             "./usr/lib/korva/libpicread.so", "./usr/share/applications/korva.desktop",
                             "./usr/share/icons/hicolor/scalable/apps/korva.svg", "./usr/share/korva/help/"})
        EXPECT_THAT(files, Has(file));

    // Besides the libraries that it links, what it loads or talks to only at run time.
    const QString depends = test::Run("dpkg", {"--field", package, "Depends"}).output;
    // Only the names are looked for, so the versions in the field may change freely.
    for (const char* dependency : {"libqt6widgets6", "libqt6svg6", "libtiff6", "libgraphicsmagick-q16-3",
                                   "libsodium23", "libcups2", "qt6-qpa-plugins", "dbus-session-bus"})
        EXPECT_THAT(depends, Has(dependency));

    // The desktop entry has to be read from the package itself, as only its content shows which
    // path it starts.
    const QString unpacked = directory + "/unpacked";
    ASSERT_EQ(test::Run("dpkg", {"--extract", package, unpacked}).exitCode, 0);
    QFile entry(unpacked + "/usr/share/applications/korva.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The path must be the one where the package puts the program, not one in the build directory.
    EXPECT_THAT(entry.readAll(), Has("Exec=\"/usr/bin/korva\""));
}

} // namespace korva::test
