#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a private PulseAudio server whose only output is a
# null sink, "nullspk"; what is played can be recorded from nullspk.monitor,
# and from "nullmic", the default microphone, which hears the same (programs
# that list microphones leave monitors out). The server is stopped again,
# whatever the command's outcome.
set -uo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export PULSE_RUNTIME_PATH=$runtime/pulse
unset PULSE_SERVER

pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=nullspk" \
    --load="module-remap-source source_name=nullmic master=nullspk.monitor" \
    --load=module-native-protocol-unix >"$runtime/pulse.log" 2>&1
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-source nullmic >/dev/null 2>&1
if ! pactl info >/dev/null 2>&1; then
    echo "FAIL: the PulseAudio server did not start" >&2
    cat "$runtime/pulse.log" >&2
    rm -rf "$runtime"
    exit 1
fi

"$@"
status=$?

pulseaudio --kill >/dev/null 2>&1
rm -rf "$runtime"
exit $status
