# The Debian package: what `cmake --install` puts under /usr, with the libraries found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME golazium)
set(CPACK_PACKAGE_VENDOR GOLAZIUM)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Follow a season of the French football championship, goal by goal")
# Lines of at most 80 characters, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION "GOLAZIUM follows one season of the French first-division football
championship while it is played: click a club's name for every goal, name the
scorer, watch the table re-sort. The program speaks French.")
# The project's own address, that of its commits.
set(CPACK_PACKAGE_CONTACT "Golazium maintainers <maintainers@users.noreply.c-seed-6e777a36.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders as Debian wants them whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A Debian revision: the package has a changelog.Debian of its own (data/changelog.Debian).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are looked up by name, not linked: the squads need the condensed face.
# The sound server's client library is opened by the first sound, out of the linker's sight.
# The window's icon is looked up in the hicolor theme.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, libpulse0, hicolor-icon-theme")
include(CPack)
