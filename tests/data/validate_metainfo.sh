#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo passes its validator without even a pedantic remark,
# which appstreamcli reports but does not fail on.
set -euo pipefail
report=$(appstreamcli validate --no-net --pedantic "$1") || { echo "$report"; exit 1; }
echo "$report"
if grep -q '^[EWIP]: ' <<<"$report"; then
    echo "FAIL: $1 has remarks" >&2
    exit 1
fi
