# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the metainfo as it is installed: the source (IN) with the homepage
# added where one is set, and its screenshots' web address moved to
# SCREENSHOTS_URL where a build publishes docs/screenshots elsewhere.
# cmake -DIN=... -DOUT=... [-DHOMEPAGE=...] [-DSCREENSHOTS_URL=...] -P MakeMetainfo.cmake
file(READ "${IN}" metainfo)
if(HOMEPAGE)
    string(REPLACE "  </description>\n" "  </description>\n  <url type=\"homepage\">${HOMEPAGE}</url>\n"
           metainfo "${metainfo}")
endif()
if(SCREENSHOTS_URL)
    string(REGEX REPLACE "<image>[^<]*/([^/<]+)</image>" "<image>${SCREENSHOTS_URL}/\\1</image>"
           metainfo "${metainfo}")
endif()
file(WRITE "${OUT}" "${metainfo}")
