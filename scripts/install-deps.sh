#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game needs, and with --test those its tests
# need too (with --fuzz those of the fuzz targets, with --bench those of the
# benchmarks, with --syllables those of the syllable splitter's measure, with
# --mutate those of the mutation pass, with --screenshots those of the
# screenshots, with --package those of the Debian package, with --chroot those
# of the package's install test, with --windows those of the Windows build).
# Packages already present are left alone; sudo is used when not root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libqt6multimedia6
    # The children's record: SQLite on this machine, a school's PostgreSQL.
    libqt6sql6-sqlite libqt6sql6-psql
    # A child's progress in charts, in the editor and in the printed report.
    # (Debian's Qt Charts finds its OpenGL module only with that module's headers.)
    qt6-charts-dev libqt6opengl6-dev
    # The game's icon in the about window.
    qt6-svg-dev
    # The toolkit's own words in the dialogs (Tak, Anuluj) in Polish.
    qt6-translations-l10n
    # The board's fonts: metric twins or closest free faces of the fonts it names.
    fonts-liberation2 fonts-dejavu-core fonts-urw-base35 fontconfig
    # The sample set, made at build time: the Polish voice, sox. Its pictures
    # are drawn from the SVGs in content/noto.
    libespeak-ng-dev espeak-ng-data libsndfile1-dev sox
)
if [ "${1:-}" = "--fuzz" ]; then
    # libFuzzer comes with clang.
    packages+=(clang libclang-rt-14-dev libgtest-dev)
fi
if [ "${1:-}" = "--bench" ]; then
    # The benchmarks run the real program under a real X server and sound server.
    packages+=(xvfb x11-utils pulseaudio pulseaudio-utils strace)
    # The other ways of playing a sound, measured beside the game's.
    packages+=(libsdl2-mixer-dev libcanberra-dev libcanberra-pulse)
    # The children's record written to a real PostgreSQL server, and a
    # class's school year of it made by a script.
    packages+=(postgresql python3)
    # The printed sheets' time and peak memory.
    packages+=(time)
fi
if [ "${1:-}" = "--package" ]; then
    # The Debian package: its dependencies found by dpkg-shlibdeps, checked by lintian.
    packages+=(dpkg-dev lintian)
fi
if [ "${1:-}" = "--chroot" ]; then
    # A clean Debian system to install the package into, and the X server
    # its game shows on.
    packages+=(debootstrap xvfb xdotool)
fi
if [ "${1:-}" = "--windows" ]; then
    # The Windows build: MinGW-w64 (posix threads), Debian's source packages
    # and the tools that unpack and configure them, NSIS, and Debian's Qt
    # shader tools that Qt Multimedia's build runs on this machine.
    packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
        dpkg-dev tcl autoconf automake libtool nsis qt6-shadertools-dev qt6-shader-baker qt6-base-dev-tools
        icoutils)
    # The tests under Wine: its X server and sound server.
    # (Wine plays and converts sound through GStreamer.)
    packages+=(wine wine64 gstreamer1.0-plugins-base libasound2-plugins xvfb xdotool x11-utils pulseaudio pulseaudio-utils
        imagemagick python3)
fi
if [ "${1:-}" = "--screenshots" ]; then
    # The real programs under a real X server, photographed.
    packages+=(xvfb xdotool imagemagick python3)
    # The printed sheets, each page drawn as a picture.
    packages+=(poppler-utils)
fi
if [ "${1:-}" = "--mutate" ]; then
    # The mutation pass builds every fault twice; the second build is a look-up.
    packages+=(ccache)
fi
if [ "${1:-}" = "--syllables" ]; then
    # Polish hyphenation patterns, to measure the syllable splitter against.
    packages+=(libhyphen-dev hyphen-pl)
fi
if [ "${1:-}" = "--test" ]; then
    packages+=(
        libgtest-dev
        # The real program under a real X server.
        xvfb xdotool x11-utils
        # ... read through the accessibility bus, as a screen reader reads it.
        at-spi2-core dbus-daemon python3-pyatspi
        # Real sound into a null sink, recorded back.
        pulseaudio pulseaudio-utils
        # Validating the desktop file and the AppStream metainfo, and the
        # licence of every file.
        desktop-file-utils appstream reuse
        # Reading the manual pages.
        groff-base
        # A real PostgreSQL server for a classroom's record, and SQLite's own
        # check of a record's file.
        postgresql sqlite3
        # Reading back the text of a progress report in PDF.
        poppler-utils
    )
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
