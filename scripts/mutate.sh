#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The mutation pass: plants simple faults one at a time in the named files
# (every .cpp and .h of src/ and tools/ by default) and prints each fault the
# tests do not catch. It builds and tests a copy in build/mutate, never the
# working tree. Long: not part of CI.
#
#   scripts/mutate.sh [--per-file N] [--seed S] [FILE...]
#   scripts/mutate.sh --survivors     # the last pass's survivors, tried again
#   scripts/mutate.sh --list [...]    # the faults it would plant, as diffs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --test >/dev/null
"$root/scripts/install-deps.sh" --mutate >/dev/null
exec python3 -B "$root/scripts/lib/mutate.py" "$root" "$@"
