# The Debian package: what `cmake --install` puts under /usr, with the libraries found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME golazium)
set(CPACK_PACKAGE_VENDOR GOLAZIUM)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Follow a season of the French football championship, goal by goal")
set(CPACK_PACKAGE_DESCRIPTION
    "GOLAZIUM follows one season of the French first-division football championship while it is played: click a club's name for every goal, name the scorer, watch the table re-sort. The program speaks French.")
set(CPACK_PACKAGE_CONTACT "GOLAZIUM <golazium@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are looked up by name, not linked: the squads need the condensed face.
# The sound server's client library is opened by the first sound, out of the linker's sight.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, libpulse0")
include(CPack)
