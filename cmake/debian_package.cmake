# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# The Debian package, permora_<version>_<arch>.deb, made by `cpack -G DEB` in the package build
# (make package). What it installs is the install rules' set: the program, its menu entry, icon,
# AppStream data and manual page, and here the copyright and changelog Debian asks for.
set(PERMORA_MAINTAINER "Permora developers <permora@example.org>" CACHE STRING
    "The package's maintainer, as name and address")

include(GNUInstallDirs)

# Debian keeps a package's changelog and manual page compressed, without a time stamp. Both
# are installed by any install on Linux, the package's or cmake --install's.
set(package_dir ${CMAKE_BINARY_DIR}/package)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${package_dir}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/viewer/desktop/permora.1 ${package_dir}/permora.1 @ONLY)
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(document changelog permora.1)
    add_custom_command(OUTPUT ${package_dir}/${document}.gz
        COMMAND ${GZIP} -9n -c ${package_dir}/${document} > ${package_dir}/${document}.gz
        DEPENDS ${package_dir}/${document} VERBATIM)
    list(APPEND compressed ${package_dir}/${document}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${package_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/permora)
install(FILES ${package_dir}/permora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME permora)
set(CPACK_PACKAGE_VENDOR "The Permora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of a War-ftpd server's users and their rights")
set(CPACK_PACKAGE_DESCRIPTION "Permora reads the plain-text report a War-ftpd FTP server writes of its users
and the paths assigned to them, and shows one user at a time in a fixed grid:
for every path its access level, whether it is the user's root or home path,
and the rights to create and remove directories, read, write and delete files,
list and execute, and whether those rights apply to subdirectories.
.
It reads the report where War-ftpd writes it, on drive C: of a Wine prefix,
and writes nothing.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PERMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries it needs, read from the binary by dpkg-shlibdeps; and what it loads that no
# binary names: Qt's X11 platform plugin, without which no window opens, and the narrow face
# its titles are set in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
