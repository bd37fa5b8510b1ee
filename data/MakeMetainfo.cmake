# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the metainfo as it is installed: the source (IN) with the homepage
# and the screenshots added where the build knows their web addresses. AppStream
# takes screenshots only from the web, so they are listed once the files of
# docs/screenshots are published at SCREENSHOTS_URL.
# cmake -DIN=... -DOUT=... [-DHOMEPAGE=...] [-DSCREENSHOTS_URL=...] -P MakeMetainfo.cmake
file(READ "${IN}" metainfo)
if(HOMEPAGE)
    string(REPLACE "  </description>\n" "  </description>\n  <url type=\"homepage\">${HOMEPAGE}</url>\n"
           metainfo "${metainfo}")
endif()
if(SCREENSHOTS_URL)
    # File, caption in English, caption in Polish.
    set(shots
        "gra.png|A picture and the syllables of its word|Obrazek i sylaby jego słowa"
        "klawiatura.png|A syllable highlighted for the keyboard|Sylaba wskazana klawiaturą"
        "ustawienia.png|The settings|Ustawienia"
        "edytor.png|The editor of a parent's own pictures and recordings|Edytor własnych obrazków i nagrań")
    set(block "  <screenshots>\n")
    set(type " type=\"default\"")
    foreach(shot IN LISTS shots)
        string(REPLACE "|" ";" parts "${shot}")
        list(GET parts 0 name)
        list(GET parts 1 caption)
        list(GET parts 2 caption_pl)
        string(APPEND block "    <screenshot${type}>\n"
                            "      <caption>${caption}</caption>\n"
                            "      <caption xml:lang=\"pl\">${caption_pl}</caption>\n"
                            "      <image>${SCREENSHOTS_URL}/${name}</image>\n"
                            "    </screenshot>\n")
        set(type "")
    endforeach()
    string(APPEND block "  </screenshots>\n")
    string(REPLACE "  <content_rating" "${block}  <content_rating" metainfo "${metainfo}")
endif()
file(WRITE "${OUT}" "${metainfo}")
