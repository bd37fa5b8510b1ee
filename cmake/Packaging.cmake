# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of the game, the content tool, the editor and the sample
# set: `cpack -G DEB` in a Release build (scripts/package.sh does it all).
set(BRELONKA_MAINTAINER "Brelonka developers <brelonka@example.org>" CACHE STRING
    "The package's maintainer, as Debian writes it: name <address>")

# Debian's own documents of a package: its copyright (the tree's REUSE
# declarations, in Debian's format) and its changelog.
set(package_docs ${CMAKE_BINARY_DIR}/packaging)
string(TIMESTAMP release_date "%a, %d %b %Y 00:00:00 +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${package_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${package_docs}/changelog.gz
    COMMAND gzip -9n -c ${package_docs}/changelog > ${package_docs}/changelog.gz
    DEPENDS ${package_docs}/changelog
    VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${package_docs}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brelonka)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brelonka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BRELONKA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game that teaches young children to read by syllables")
set(CPACK_PACKAGE_DESCRIPTION "A picture is shown and the syllables of its word lie scattered as big labels;
the child drags them into a frame in the right order. The game says the word
and its syllables, gives hints and rewards a word put together; it plays by
mouse, touch or keyboard. The interface is Polish.
.
The package holds the game, a sample set of 177 words with pictures and
recordings, an editor for a parent's own pictures and recordings, and
brelonka-content, which checks and fills picture folders.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps; the rest is
# what they load or read at run time: Qt's X11 platform, the SQLite driver
# of the children's record, the board's fonts and the Polish voice.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation2, fonts-dejavu-core, fonts-urw-base35, espeak-ng-data")
# The dialogs' own buttons in Polish; without it they are in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# A classroom's record on the school's PostgreSQL server.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(BRELONKA_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRELONKA_HOMEPAGE})
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
