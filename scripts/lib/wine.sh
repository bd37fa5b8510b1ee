# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the Windows build under Wine.
#
# wine_prefix FOLDER makes a private 64-bit Wine prefix in FOLDER for the
# user "Łukasz" and sets WINEPREFIX, HOME, wine and profile (the user's
# folder in it). Run under an X server and beside a sound server
# (tests/qt/with_null_sink.sh).
wine=/usr/lib/wine/wine64
wine_prefix() {
    export WINEPREFIX=$1/wine WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
    # No .NET or HTML engine to download, and no debugger window on a crash:
    # a crash ends the program, and the caller sees it end.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
    # A Polish user: Wine names the profile after $USER. The system's
    # language is English, whose 8-bit code page (1252) has no "Ł": every
    # path under the profile is one that page cannot spell, the harder case.
    export USER=Łukasz LANG=C.UTF-8 LC_ALL=
    "$wine" wineboot --init >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    # Wine 8's own PulseAudio driver leaves its streams corked on a null
    # sink: nothing is heard. Its ALSA driver, through ALSA's PulseAudio
    # plugin, plays into the sink as a sound card would.
    mkdir -p "$1/home"
    printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$1/home/.asoundrc"
    export HOME=$1/home
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1
    profile=$WINEPREFIX/drive_c/users/$USER
    [ -d "$profile" ] || { echo "FAIL: Wine made no profile for $USER: $(ls "$WINEPREFIX/drive_c/users")" >&2; return 1; }
}
