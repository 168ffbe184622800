#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox and an announcement at start; a panel that
# reserves the top of the screen afterwards makes the wash cover the smaller available area.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
command -v trayer >/dev/null || fail "trayer is not installed (scripts/install-deps --test)"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

start_openbox
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
appointment_today 9 00 AM DENTIST "Room 4" True False >"$config/tickoralog.txt"
start_tickora 2>"$config/run.err"
pid=$!
overlay=$(overlay_window) || fail "no announcement at start"
before=$(available_area)
# A panel along the top that reserves its strip of the screen.
start_bg trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
    --SetPartialStrut true >/dev/null 2>&1
for _ in $(seq 50); do [[ $(available_area) != "$before" ]] && break; sleep 0.1; done
read -r ax ay aw ah <<<"$(available_area)"
(( ay > 0 )) || fail "the panel reserved nothing: $ax $ay $aw $ah"
for _ in $(seq 50); do
    read -r x y w h <<<"$(xwininfo -id "$overlay" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF} END {print x, y, w, h}')"
    [[ "$x $y $w $h" == "$ax $ay $aw $ah" ]] && break
    sleep 0.1
done
[[ "$x $y $w $h" == "$ax $ay $aw $ah" ]] || fail "the wash covers $x $y $w $h, the available area is $ax $ay $aw $ah"
stop "$pid" "$config/run.err"
echo "wash area e2e passed"
