#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# vesprill --export-records over a records folder the player cannot use as usual, with the
# program installed where the user may not write, so that the records are the user's own under
# $XDG_DATA_HOME: a folder that cannot be searched is a fault (status 1 and the reason, not the
# header alone as if no round were kept), a folder that can be read but not written is read,
# and another program's database is refused; in every case the files are left as they were.
# Root may read anything, so as root the program runs as the unprivileged user "nobody".
set -euo pipefail
program="$1"

as_user=()
if [ "$(id -u)" = 0 ]; then
    if ! command -v setpriv >/dev/null || ! getent passwd nobody >/dev/null; then
        echo "running as root with no unprivileged user to run as" >&2
        exit 77
    fi
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi

fail() {
    echo "$*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
mkdir "$work/install" "$work/data"
cp "$program" "$(dirname "$program")"/vesprill-records.so "$work/install/"
chmod 0755 "$work" "$work/install"
folder="$work/data/vesprill"
mkdir "$folder"
file="$folder/records.sqlite"
"$(dirname "$program")/tests/records/records_fixture" "$file" 1 5
[ "$(id -u)" = 0 ] && chown -R nobody: "$work/data"

snapshot() {
    chmod u+rwx "$folder"
    (cd "$folder" && ls -A && sha256sum ./*)
}

export_records() {
    status=0
    (cd / && "${as_user[@]}" env -u DISPLAY XDG_DATA_HOME="$work/data" HOME="$work" \
        "$work/install/vesprill" --export-records >"$work/out.csv" 2>"$work/err.txt") || status=$?
}

echo "a records folder that cannot be searched: status 1, and why"
before=$(snapshot)
chmod 0000 "$folder"
export_records
[ "$status" = 1 ] || fail "status $status, printed: $(cat "$work/out.csv")"
expected="vesprill: $file を読めません: 許可がありません"
[ "$(cat "$work/err.txt")" = "$expected" ] || fail "said: $(cat "$work/err.txt")"
[ "$(snapshot)" = "$before" ] || fail "the folder changed"

echo "a records folder that can be read but not written: every round is read"
chmod 0555 "$folder"
export_records
[ "$status" = 0 ] || fail "status $status: $(cat "$work/err.txt")"
[ ! -s "$work/err.txt" ] || fail "said: $(cat "$work/err.txt")"
[ "$(wc -l <"$work/out.csv")" = 6 ] || fail "printed: $(cat "$work/out.csv")"
[ "$(snapshot)" = "$before" ] || fail "the folder changed"

echo "another program's database: refused, and its bytes stay as they were"
rm "$file"
python3 - "$file" <<'PY'
import sqlite3, sys
database = sqlite3.connect(sys.argv[1])
database.executescript("CREATE TABLE rounds (player TEXT, score INTEGER);"
                       "INSERT INTO rounds VALUES ('ann', 12);")
database.close()
PY
[ "$(id -u)" = 0 ] && chown nobody: "$file"
before=$(snapshot)
export_records
[ "$status" = 1 ] || fail "status $status, printed: $(cat "$work/out.csv")"
expected="vesprill: $file を読めません: VESPRILL の記録ファイルではありません"
[ "$(cat "$work/err.txt")" = "$expected" ] || fail "said: $(cat "$work/err.txt")"
[ "$(snapshot)" = "$before" ] || fail "the file changed"
echo "passed"
