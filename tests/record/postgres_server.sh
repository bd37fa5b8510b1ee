#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PostgreSQL server for the tests of a classroom's record, on
# loopback, with a password that only a .pgpass file holds. The role
# brelonka owns the database; brelonka_odczyt, with the same password, may
# log in and read only what it is granted, as a teacher's login may.
#   postgres_server.sh start STATE_DIR   writes STATE_DIR/url and STATE_DIR/home/.pgpass
#   postgres_server.sh stop STATE_DIR
# The server refuses to run as root: as root it runs as the postgres user.
# It syncs nothing to the disk, as a test needs; BRELONKA_POSTGRES_FSYNC=on
# makes it sync as a school's server does, for the benchmarks.
set -euo pipefail
action=$1
state=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -n "$bin" ] || { echo "PostgreSQL is not installed (Debian's postgresql package)"; exit 1; }

as_server() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

stop() {
    [ -f "$state/data-dir" ] || return 0
    local data
    data=$(cat "$state/data-dir")
    as_server "$bin/pg_ctl" -D "$data/cluster" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$data"
    rm -f "$state/data-dir"
}

if [ "$action" = stop ]; then
    stop
    exit 0
fi

stop
mkdir -p "$state/home"
# Outside the build tree, which the server's own user may not be able to enter.
data=$(mktemp -d /tmp/brelonka-pg.XXXXXX)
echo "$data" >"$state/data-dir"
[ "$(id -u)" -ne 0 ] || chown postgres: "$data"
chmod 700 "$data"
password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
echo "$password" >"$data/password"
[ "$(id -u)" -ne 0 ] || chown postgres: "$data/password"
as_server "$bin/initdb" -D "$data/cluster" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 --pwfile="$data/password" >"$state/initdb.log" 2>&1
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
as_server "$bin/pg_ctl" -D "$data/cluster" -w -t 60 -l "$data/server.log" \
    -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$data -c fsync=${BRELONKA_POSTGRES_FSYNC:-off}" start >/dev/null
as_server "$bin/psql" -h "$data" -p "$port" -U postgres -q -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE brelonka LOGIN PASSWORD '$password'" -c "CREATE DATABASE brelonka OWNER brelonka" \
    -c "CREATE ROLE brelonka_odczyt LOGIN PASSWORD '$password'" >/dev/null
# The password only in the test user's .pgpass, as a school's would be.
printf '127.0.0.1:%s:*:brelonka:%s\n127.0.0.1:%s:*:brelonka_odczyt:%s\n' "$port" "$password" "$port" "$password" \
    >"$state/home/.pgpass"
chmod 600 "$state/home/.pgpass"
rm -f "$data/password"
echo "postgresql://brelonka@127.0.0.1:$port/brelonka" >"$state/url"
echo "PostgreSQL on 127.0.0.1:$port"
