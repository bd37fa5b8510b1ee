#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a real X server with the desktop's accessibility
# bus, and reads it as a screen reader does (read_the_screen.py).
# Usage: screen_reader_under_x.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xvfb.sh"
with_scratch
start_xvfb 1920x1080

"$here/accessible_session.sh" "$work" "$program" -- "$here/read_the_screen.py" banany ba na ny
