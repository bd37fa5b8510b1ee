#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop file and the AppStream metainfo pass their own validators.
set -euo pipefail
desktop-file-validate "$1"
"$(dirname "$0")/validate_metainfo.sh" "$2"
