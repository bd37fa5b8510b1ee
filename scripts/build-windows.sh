#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Brelonka for Windows x86_64 on Debian 12, from Debian's packages only:
# MinGW-w64 cross-builds Qt and the libraries from Debian's own source
# packages, then the game, the editor, the content tool and the sample set,
# and NSIS packs them into build/windows/brelonka-VERSION-setup.exe.
#
# What is built from source is kept in ~/.cache/brelonka-windows (or
# $BRELONKA_WINDOWS_CACHE), one stamp per source package and version, so a
# second run builds Brelonka alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${BRELONKA_WINDOWS_CACHE:-$HOME/.cache/brelonka-windows}
prefix=$cache/win64
jobs=$(nproc)
export BRELONKA_WINDOWS_PREFIX=$prefix
toolchain=$root/cmake/windows-x86_64.cmake
host=x86_64-w64-mingw32
# Debian's Qt is the host Qt: its moc, rcc, uic and shader tools run here.
host_qt=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

"$root/scripts/install-deps.sh" --windows

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# apt-get source needs a deb-src line for the release the machine runs.
if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
    echo "Adding Debian's source packages to apt's sources"
    "${sudo[@]}" tee /etc/apt/sources.list.d/brelonka-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    "${sudo[@]}" apt-get update -qq
fi

mkdir -p "$cache/stamps" "$cache/sources" "$prefix"

# The version apt would fetch of a source package.
source_version() {
    apt-get source --print-uris -qq "$1" | awk -v p="$1" '
        $2 ~ /\.dsc$/ { v = $2; sub("^" p "_", "", v); sub(/\.dsc$/, "", v); print v; exit }'
}

# Unpacks a source package (Debian's patches applied) into a fresh folder and
# prints that folder.
unpack() {
    local package=$1 version=$2 work=$cache/sources/$1
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source -qq --download-only "$package=$version" >/dev/null 2>&1 \
        && dpkg-source -x ./*.dsc tree >unpack.log 2>&1) || { cat "$work/unpack.log" >&2; exit 1; }
    echo "$work/tree"
}

# Runs "build_<name>" unless that source package's version is already built,
# with the same patches of ours (dist/windows/patches/PACKAGE-*.patch).
step() {
    local name=$1 package=$2 version stamp patches
    version=$(source_version "$package")
    [ -n "$version" ] || { echo "apt knows no source package $package" >&2; exit 1; }
    patches=$(find "$root/dist/windows/patches" -name "$package-*.patch" | LC_ALL=C sort)
    stamp=$cache/stamps/$package-$version
    [ -z "$patches" ] || stamp+=-$(cat $patches | sha256sum | cut -c1-12)
    if [ -e "$stamp" ]; then
        echo "$package $version: built before"
        return
    fi
    echo "$package $version: building"
    local TIMEFORMAT="$package $version: %0R s wall, %0U s user, %0S s system"
    time {
        local tree patch
        tree=$(unpack "$package" "$version")
        for patch in $patches; do
            patch -d "$tree" -p1 -s <"$patch"
        done
        "build_$name" "$tree"
        rm -rf "$cache/sources/$package"
    }
    touch "$stamp"
}

qt_module() {
    local tree=$1
    shift
    cmake -S "$tree" -B "$tree/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host_qt[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "$@" >"$tree/configure.log" \
        || { tail -40 "$tree/configure.log"; exit 1; }
    cmake --build "$tree/build" -j "$jobs"
    cmake --install "$tree/build" >/dev/null
}

build_sqlite() {
    # Debian's Qt comes without the SQLite Qt bundles; the amalgamation is made
    # from Debian's SQLite and put where Qt's driver looks for it.
    (cd "$1" && ./configure -q >/dev/null && make -s sqlite3.c >/dev/null)
    mkdir -p "$cache/sqlite"
    cp "$1/sqlite3.c" "$1/sqlite3.h" "$cache/sqlite/"
}

build_qtbase() {
    mkdir -p "$1/src/3rdparty/sqlite"
    cp "$cache/sqlite/sqlite3.c" "$cache/sqlite/sqlite3.h" "$1/src/3rdparty/sqlite/"
    # MinGW-w64 has no wintab.h; without Direct2D 1.1 the Direct2D platform is
    # left out, while the printing module still links.
    qt_module "$1" -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
        -DFEATURE_system_sqlite=OFF -DFEATURE_sql_sqlite=ON \
        -DFEATURE_sql_psql=OFF -DFEATURE_sql_odbc=OFF -DFEATURE_sql_mysql=OFF \
        -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_system_md4c=OFF -DFEATURE_testlib=OFF -DFEATURE_sql_model=ON
}

build_qtshadertools() {
    qt_module "$1"
}

build_qtmultimedia() {
    # MinGW-w64 names the Media Foundation headers and libraries in lower
    # case; Qt's sources include them in mixed case.
    local links=$1/mingw-case
    mkdir -p "$links"
    local name
    for name in Mferror.h Mfidl.h Mfreadwrite.h Wmcodecdsp.h Dbt.h InitGuid.h \
        Functiondiscoverykeys_devpkey.h Mfapi.h Mfobjects.h Propvarutil.h \
        Mmdeviceapi.h Audioclient.h Ks.h Ksmedia.h Wmsdkidl.h Evr.h D3d9.h Dxva2api.h \
        Shlwapi.h Strmif.h Uuids.h Mmreg.h Mmsystem.h Audiopolicy.h; do
        local lower=/usr/$host/include/${name,,}
        [ -e "$lower" ] && ln -sf "$lower" "$links/$name"
    done
    ln -sf "$prefix/include/QtCore/qurl.h" "$links/QUrl.h"
    # Qt 6.4.2 loads the library through a helper that adds ".dll" itself.
    grep -rl '"Mfplat\.dll"' "$1/src" | xargs -r sed -i 's/"Mfplat\.dll"/"Mfplat"/'
    # CMake looks for the libraries by their mixed-case names.
    local lib=/usr/$host/lib wmf=()
    for name in strmiids amstrmid dmoguids uuid msdmo ole32 oleaut32 mf mfuuid mfplat mfcore propsys; do
        wmf+=("-DWMF_${name^^}_LIBRARY=$lib/lib$name.a")
    done
    qt_module "$1" -DCMAKE_CXX_FLAGS="-I$links" -DCMAKE_C_FLAGS="-I$links" "${wmf[@]}" \
        -DFEATURE_wmf=ON -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF \
        -DFEATURE_spatialaudio_quick3d=OFF
}

build_qtcharts() {
    qt_module "$1"
}

build_qtsvg() {
    qt_module "$1"
}

build_libsndfile() {
    # WAV is what the game plays; Debian has no Windows builds of the codecs.
    cmake -S "$1" -B "$1/build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
        -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF \
        -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DINSTALL_MANPAGES=OFF -DINSTALL_PKGCONFIG_MODULE=ON \
        >"$1/configure.log" || { tail -40 "$1/configure.log"; exit 1; }
    cmake --build "$1/build" -j "$jobs"
    cmake --install "$1/build" >/dev/null
}

build_espeak() {
    # The library alone: its data would be compiled by the program it builds,
    # which does not run here; the Polish data is Debian's own (the same bytes).
    (
        cd "$1"
        ./autogen.sh >/dev/null 2>&1
        ./configure -q --host=$host --prefix="$prefix" --disable-static --enable-shared \
            --without-async --without-mbrola --without-sonic --without-pcaudiolib \
            --without-speechplayer CC=$host-gcc-posix >/dev/null
        # libtool makes a DLL only when told that nothing is left undefined.
        make -s -j "$jobs" src/libespeak-ng.la LDFLAGS=-no-undefined >/dev/null
        mkdir -p "$prefix/bin" "$prefix/lib/pkgconfig" "$prefix/include/espeak-ng"
        cp src/.libs/libespeak-ng-1.dll "$prefix/bin/"
        cp src/.libs/libespeak-ng.dll.a "$prefix/lib/"
        cp src/include/espeak-ng/*.h "$prefix/include/espeak-ng/"
        cp espeak-ng.pc "$prefix/lib/pkgconfig/"
    )
}

step sqlite sqlite3
step qtbase qt6-base
step qtshadertools qt6-shadertools
step qtmultimedia qt6-multimedia
step qtcharts qt6-charts
step libsndfile libsndfile
step espeak espeak-ng

# Brelonka itself. What the build makes by running its own programs (the
# sounds, the sample set, the icons, the guide) is made by a build for this
# machine, so that the Windows build has the very same files.
out=$root/build/windows
version=$(sed -n 's/^project(Brelonka VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
TIMEFORMAT="brelonka $version: %0R s wall, %0U s user, %0S s system"
time {
    "$root/scripts/install-deps.sh"
    cmake -S "$root" -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$out/host" -j "$jobs"

    # A pkg-config that knows only the cross-built libraries.
    export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
    cmake -S "$root" -B "$out/cross" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host_qt[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" -DBRELONKA_BUILD_TESTS=OFF \
        -DBRELONKA_HOST_BUILD="$out/host" -DBRELONKA_WERROR=ON >/dev/null
    cmake --build "$out/cross" -j "$jobs"
    rm -rf "$out/stage"
    cmake --install "$out/cross" --prefix "$out/stage" --strip >/dev/null

    # The installer's list of files, and the uninstaller's: what was
    # installed is removed, nothing else of a folder the user may have chosen.
    (
        cd "$out/stage"
        last=
        find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r file; do
            folder=$(dirname "$file")
            [ "$folder" = "$last" ] || { printf 'SetOutPath "$INSTDIR\\%s"\n' "${folder//\//\\}"; last=$folder; }
            printf 'File "%s"\n' "$out/stage/$file"
        done >"$out/files.nsh"
        find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r file; do
            printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
        done >"$out/unfiles.nsh"
        find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | while read -r folder; do
            printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}"
        done >>"$out/unfiles.nsh"
    )
    makensis -V2 -DVERSION="$version" -DSTAGE="$out/stage" -DLISTS="$out" \
        -DOUTFILE="$out/brelonka-$version-setup.exe" "$root/dist/windows/brelonka.nsi"
}
echo "$out/brelonka-$version-setup.exe"
