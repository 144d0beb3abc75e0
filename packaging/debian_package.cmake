# CPack settings for the Debian package: `cpack -G DEB` in the build tree makes wimpel_*.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wimpel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(CPACK_PACKAGE_CONTACT "Wimpel Maintainers <maintainers@wimpel.example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's section games is for programs in /usr/games; this one installs into /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://wimpel.example.org/")
set(CPACK_STRIP_FILES ON)

# Library dependencies come from dpkg-shlibdeps, which reads the program and the module that
# it loads to save SVGs and to print (libqt6svg6, libqt6printsupport6). What the linker
# cannot see: the font that the window's layout is measured for (Liberation Sans). The X11 platform plugin needs no entry:
# Debian 12 ships it in libqt6gui6 itself, which the libraries already pull in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# A session with only Wayland needs Qt's Wayland plugin; X11 and XWayland do without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
