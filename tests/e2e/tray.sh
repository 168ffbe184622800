#!/usr/bin/env bash
# Starts the real program under Xvfb with a tray host: the "▼" icon docks in the tray, also when
# the tray starts after the program; a left click writes "Statusitem.Action" and opens the
# nine-item menu; its last item quits, which takes the icon out and saves the settings.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
command -v trayer >/dev/null || fail "trayer is not installed (scripts/install-deps --test)"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

start_tray() {  # a panel at the top right that docks tray icons
    start_bg trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1
    tray=$!
}

docked_icon() {  # waits for a tickora window inside the tray's panel and prints its id
    for _ in $(seq 100); do
        panel=$(xdotool search --name '^panel$' 2>/dev/null | head -n1 || true)
        if [[ -n "$panel" ]]; then
            id=$(xwininfo -tree -id "$panel" | awk '/\("tickora" "Tickora"\)/ {print $1; exit}')
            [[ -n "$id" ]] && { echo "$id"; return 0; }
        fi
        sleep 0.1
    done
    return 1
}

printf '#Window1Position 200,310\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"

# Tray first.
start_tray
sleep 0.5
start_tickora 2>"$config/first.err"
pid=$!
icon=$(docked_icon) || fail "the icon did not dock in the tray"
eval "$(xdotool getwindowgeometry --shell "$icon")"
(( WIDTH > 0 && HEIGHT > 0 )) || fail "the icon has no size"

# A left click opens the menu: a popup window tall enough for nine items.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
menu=""
for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --class '^tickora$' 2>/dev/null); do
        [[ "$w" == "$icon" ]] && continue
        name=$(xdotool getwindowname "$w")
        [[ "$name" == Tickora\ Control\ Panel* ]] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if (( HEIGHT >= 9 * 12 && HEIGHT < 400 )); then menu=$w; fi
    done
    [[ -n "$menu" ]] && break
    sleep 0.1
done
[[ -n "$menu" ]] || fail "a left click opened no menu"
grep -q '^Statusitem.Action$' "$config/first.err" || fail "the click was not logged"

# Up from the top wraps to the last item, "  Quit".
xdotool key Up Return
wait_gone "$pid" || fail "  Quit did not end the program"
ended_cleanly "$pid" "$config/first.err"
grep -q '^#FirstLaunch False$' "$config/tickora.txt" || fail "quitting did not save the settings"
kill "$tray" 2>/dev/null || true
wait "$tray" 2>/dev/null || true

# Tray later: the program starts without one, says so once, and docks when the tray comes.
start_tickora 2>"$config/later.err"
pid=$!
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "the program did not start without a tray"
[[ $(grep -c 'system tray' "$config/later.err") -eq 1 ]] || fail "no single word about the missing tray"
start_tray
docked_icon >/dev/null || fail "the icon did not dock when the tray appeared"
stop "$pid" "$config/later.err"
echo "tray e2e passed"
