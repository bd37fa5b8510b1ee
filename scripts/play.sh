#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it on the sample pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF
cmake --build "$root/build/release"

# The game plays from its working folder, which holds "Zasoby".
cd "$root/build/release/share/brelonka/samples"
exec "$root/build/release/bin/brelonka"
