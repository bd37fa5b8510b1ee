#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes what a release publishes and tries each as its users meet it: the
# Debian package, installed into a clean Debian 12 and removed again, and
# the Windows installer, installed and removed under Wine (CI does the same
# on every change).
# Prints the two files' paths.
#   scripts/release.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The package is built by its own test.
"$root/scripts/test-package.sh" >&2
package=$(ls "$root"/build/release/brelonka_*.deb)
"$root/scripts/build-windows.sh" >&2
installer=$(ls "$root"/build/windows/brelonka-*-setup.exe | tail -n1)
"$root/scripts/test-windows.sh" "$installer" >&2
echo "$package"
echo "$installer"
