#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game, the content tool, the editor and the
# sample set in a Release build, and checks it with lintian. Prints the
# package's path. Usage: scripts/package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh" --package
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
(cd "$build" && rm -f brelonka_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build"/brelonka_*.deb)
# Errors fail the build; warnings are printed for a person to read.
lintian --fail-on error "$package" >&2
echo "$package"
