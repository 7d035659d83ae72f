# `cpack` in the release build's directory makes a Debian package.

install(DIRECTORY docs/ DESTINATION share/doc/korva/docs)
install(FILES README.md DESTINATION share/doc/korva)

set(CPACK_GENERATOR DEB)
# Stages the files under the real prefix, which the desktop entry records.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The KORVA-VELMO developers <korva@localhost>")
set(CPACK_PACKAGE_DESCRIPTION "Signs on to the legal, news and patent research host, works its screens, shows
scanned pages, and prints and downloads documents.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded or talked to at run time, and so escapes dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, default-dbus-session-bus | dbus-session-bus, fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
