#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a player meets it: built, checked by lintian, installed with apt from
# the file, started by an ordinary user with the installed desktop entry's command under Xvfb
# and openbox, moved, closed with no error box, found where it was left in the user's
# ~/.config/vesprill/set.ini and opened there again; played by root, whose set.ini goes
# beside the program; then removed, leaving nothing of it in /usr. Installing needs root, so
# anyone else is told it is skipped. The machine is left as it was found whatever happens:
# the package and anything apt brought with it purged, the player made for the test deleted
# with its home.
set -euo pipefail
here="$(realpath "$(dirname "$0")")"
source_tree="$(realpath "$here/../..")"

if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: the installed-package test installs a package, which needs root"
    exit 0
fi
state=$(dpkg-query -W -f='${db:Status-Status}' vesprill 2>/dev/null || true)
if [ -n "$state" ] && [ "$state" != not-installed ]; then
    echo "SKIPPED: vesprill is already on this machine ($state); the test leaves it alone"
    exit 0
fi

# One run at a time on a machine: they would install and remove the same package.
exec 9>/run/lock/vesprill-installed-package-test.lock
flock -w 3600 9

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"
}

source "$source_tree/tests/e2e/x_session.sh"
source "$source_tree/tests/e2e/position_helpers.sh"

player="vesprill-player-$$"
made_player=""
brought=()
cleanup() {
    local status=$?
    set +e
    if [ -n "${pid:-}" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    state=$(dpkg-query -W -f='${db:Status-Status}' vesprill 2>/dev/null)
    if [ -n "$state" ] && [ "$state" != not-installed ]; then
        apt_get purge vesprill >/dev/null
    fi
    [ ${#brought[@]} = 0 ] || apt_get purge "${brought[@]}" >/dev/null
    if [ -n "$made_player" ]; then
        userdel --remove "$player" 2>/dev/null
    fi
    _x_cleanup
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

scratch_dir work
chmod 0755 "$work"

# Prints a log kept aside, when what it logged failed.
show_log() {
    echo "--- $1:" >&2
    tail -n 60 "$1" >&2
}

echo "== building the package"
"$source_tree/scripts/package.sh" "$work" >"$work/build.log" 2>&1 || { show_log "$work/build.log"; exit 1; }
deb=$(tail -n 1 "$work/build.log")
ls -l "$deb"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"

echo "== lintian"
# lintian asks not to be run as root.
setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups env HOME="$work" \
    lintian --fail-on error,warning --display-info "$deb"

echo "== installing it with apt from the file"
find /usr -iname '*vesprill*' | sort >"$work/usr_before"
# Whatever apt brings in beside the package goes again at the end. Recommends are left out:
# an input method installed here would change what other tests on this machine talk to.
mapfile -t brought < <(apt-get -s -qq --no-install-recommends install "$deb" |
    sed -n 's/^Inst \([^ ]*\) .*/\1/p' | grep -vx vesprill || true)
[ ${#brought[@]} = 0 ] || echo "apt brings: ${brought[*]}"
apt_get --no-install-recommends install "$deb" >"$work/apt.log" 2>&1 || { show_log "$work/apt.log"; exit 1; }
dpkg -L vesprill | sort >"$work/package_files"
for path in /usr/games/vesprill /usr/lib/games/vesprill/vesprill \
    /usr/share/games/vesprill/321go.wav "/usr/share/games/vesprill/next word.wav" \
    /usr/share/games/vesprill/リズム.mid /usr/share/applications/io.vesprill.Vesprill.desktop \
    /usr/share/icons/hicolor/32x32/apps/io.vesprill.Vesprill.png \
    /usr/share/icons/hicolor/128x128/apps/io.vesprill.Vesprill.png \
    /usr/share/metainfo/io.vesprill.Vesprill.metainfo.xml /usr/share/man/man6/vesprill.6.gz; do
    grep -qxF "$path" "$work/package_files" || { echo "the package has no $path" >&2; exit 1; }
done

# The copyright file as installed: the tree's own, in Debian's machine-readable form, with the
# whole package under the GPL version 3 or later and that licence's text where Debian keeps it.
copyright=/usr/share/doc/vesprill/copyright
diff -u "$source_tree/debian/copyright" "$copyright" >&2 ||
    { echo "$copyright is not the tree's debian/copyright" >&2; exit 1; }
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -n 1 "$copyright")" = "Format: $format" ] ||
    { echo "$copyright is not in the machine-readable format" >&2; exit 1; }
# The paragraph whose first line is the one given, up to the blank line that ends it.
paragraph() {
    awk -v first="$1" 'found && /^$/ { exit }
        !found && $0 == first && (NR == 1 || previous == "") { found = 1 }
        found { print }
        { previous = $0 }' "$copyright"
}
paragraph 'Files: *' | grep -qx 'License: GPL-3.0+' ||
    { echo "$copyright does not put Files: * under GPL-3.0+" >&2; exit 1; }
paragraph 'License: GPL-3.0+' | grep -qF '/usr/share/common-licenses/GPL-3' ||
    { echo "$copyright does not point to the GPL's text in /usr/share/common-licenses" >&2; exit 1; }
if grep -qi proprietary "$copyright"; then
    echo "$copyright still names a proprietary licence" >&2
    exit 1
fi
echo "$copyright: Files: * under GPL-3.0+"

entry=/usr/share/applications/io.vesprill.Vesprill.desktop
desktop-file-validate "$entry"
metainfo=/usr/share/metainfo/io.vesprill.Vesprill.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    { echo "$metainfo does not name GPL-3.0-or-later" >&2; exit 1; }
field() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(field Exec)
# The entry's command is one quoted path with no field codes.
command=$(eval "printf '%s' $exec_line")
[ "$command" = /usr/games/vesprill ] || { echo "Exec=$exec_line" >&2; exit 1; }
start_in=$(field Path)

echo "== an ordinary user plays"
useradd --create-home --user-group --shell /bin/sh "$player"
made_player=yes
home=$(getent passwd "$player" | cut -d: -f6)
# A login would give the player a runtime folder; this one goes with the scratch folder.
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
chown "$player:" "$runtime"

start_x_session
# Started the way a desktop starts the entry: its command, in its folder, as the user, with
# the user's own environment and no sound card.
start_as_player() {
    setpriv --reuid="$player" --regid="$player" --init-groups \
        env -i HOME="$home" USER="$player" LOGNAME="$player" PATH=/usr/bin:/bin:/usr/games \
        XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy \
        sh -c 'cd "${1:-$HOME}" && exec "$2"' - "$start_in" "$command" &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
}

# An error box holds the program up until it is dismissed.
close_and_expect_no_error_box() {
    close_window "$window"
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        if wait_for_window VESPRILL 1 >/dev/null 2>&1; then
            echo "an error box showed on closing" >&2
        else
            echo "still running 30 s after closing" >&2
        fi
        exit 1
    fi
    wait_for_exit "$pid"
    pid=""
    [ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; exit 1; }
}

start_as_player
xprop -id "$window" WM_CLASS | grep -q '"vesprill"' ||
    { echo "WM_CLASS: $(xprop -id "$window" WM_CLASS)" >&2; exit 1; }
wait_for_frame_corner "$window" 0 0
xdotool windowmove "$window" 250 150
wait_for_frame_corner "$window" 250 150
close_and_expect_no_error_box
printf '[xy]\nx=250\ny=150\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$home/.config/vesprill/set.ini"
[ "$(stat -c %U "$home/.config/vesprill/set.ini")" = "$player" ] ||
    { echo "set.ini is not the player's own" >&2; exit 1; }
[ ! -e /usr/lib/games/vesprill/set.ini ] || { echo "set.ini written into /usr" >&2; exit 1; }
echo "closed with no error box; $home/.config/vesprill/set.ini holds x=250 y=150"

start_as_player
wait_for_frame_corner "$window" 250 150
close_and_expect_no_error_box
echo "the second start opened at 250 150"

# Root may write the program's folder, so its set.ini lands there; the package takes it away.
(cd / && SDL_AUDIODRIVER=dummy exec /usr/games/vesprill) &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
close_and_expect_no_error_box
[ -f /usr/lib/games/vesprill/set.ini ] || { echo "root's set.ini is not beside the program" >&2; exit 1; }

echo "== removing it"
apt_get remove vesprill >"$work/apt.log" 2>&1 || { show_log "$work/apt.log"; exit 1; }
while read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then
        echo "$path is left after removal" >&2
        exit 1
    fi
done <"$work/package_files"
find /usr -iname '*vesprill*' | sort >"$work/usr_after"
if ! cmp -s "$work/usr_before" "$work/usr_after"; then
    echo "left in /usr after removal:" >&2
    comm -13 "$work/usr_before" "$work/usr_after" >&2
    exit 1
fi
echo "nothing of the package is left in /usr"
