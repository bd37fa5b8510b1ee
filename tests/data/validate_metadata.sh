#!/usr/bin/env bash
# The desktop file and the AppStream metainfo pass their own validators.
set -euo pipefail
desktop-file-validate "$1"
appstreamcli validate --no-net --pedantic "$2"
