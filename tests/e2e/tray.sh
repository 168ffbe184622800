#!/usr/bin/env bash
# Starts the real program under Xvfb with a tray host: the "▼" icon docks in the tray, also when
# the tray starts after the program, and again when the tray goes and comes back, each time
# learned from the X server's events; a left click writes "Statusitem.Action" and opens the
# nine-item menu; its last item quits, which takes the icon out and saves the settings. With a
# message box of the program open over an announcement, the menu still opens and "Thanks for
# the Reminder" takes the wash away.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
command -v trayer >/dev/null || fail "trayer is not installed (scripts/install-deps --test)"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

# No session bus (the shared library's): the X tray alone (trays on D-Bus: tray_sni.sh).

start_tray() {  # a panel at the top right that docks tray icons
    start_bg trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1
    tray=$!
}

open_menu() {  # left-clicks the icon $1 and waits for the menu (see status_menu_window; the
               # windows given after $1 are not it)
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    status_menu_window "${@:2}"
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
! grep -q 'system tray' "$config/first.err" || fail "the tray was missed at start"

# A left click opens the menu, just under the icon (the tray is at the top right).
menu=$(open_menu "$icon") || fail "a left click opened no menu"
eval "$(xdotool getwindowgeometry --shell "$icon" | sed 's/^/ICON_/')"
eval "$(xdotool getwindowgeometry --shell "$menu")"
(( Y == ICON_Y + ICON_HEIGHT && X <= ICON_X && X + WIDTH >= ICON_X )) ||
    fail "the menu opened at $X,$Y, not under the icon at $ICON_X,$ICON_Y"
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
window_of "Tickora Control Panel" "$pid" >/dev/null || fail "the program did not start without a tray"
[[ $(grep -c 'system tray' "$config/later.err") -eq 1 ]] || fail "no single word about the missing tray"
start_tray
docked_icon >/dev/null || fail "the icon did not dock when the tray appeared"
grep -q 'tickora: a system tray appeared' "$config/later.err" || fail "no word about the tray"
# The tray goes, and the program says so; it comes back, and the icon docks again.
kill "$tray"
wait "$tray" 2>/dev/null || true
wait_for "$config/later.err" 'tickora: the system tray went away' || fail "no word about the tray leaving"
start_tray
docked_icon >/dev/null || fail "the icon did not dock when the tray came back"
for _ in $(seq 50); do
    [[ $(grep -c 'tickora: a system tray appeared' "$config/later.err") -eq 2 ]] && break
    sleep 0.1
done
[[ $(grep -c 'tickora: a system tray appeared' "$config/later.err") -eq 2 ]] ||
    fail "no word about the tray coming back"
stop "$pid" "$config/later.err"

# An appointment of today that has come due: the day's schedule is announced at start-up.
# "Delete Reminder" with no row selected then asks for one in a message box, which stays open
# while "Thanks for the Reminder" is chosen from the tray.
appointment_today 12 00 AM "E2E appointment" note False False >"$config/tickoralog.txt"
start_tickora 2>"$config/announced.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel"
icon=$(docked_icon) || fail "the icon did not dock in the tray"
overlay=$(overlay_window) || fail "no announcement is showing"
# The overlay lets the click through to the button, 382 pixels of content under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool mousemove $((X + 429 + 73)) $((Y + HEIGHT - 382 + 303 + 11)) click 1
box=$(window_of "Tickora" "$pid") || fail "Delete Reminder showed no message box"
open_menu "$icon" "$box" >/dev/null || fail "no menu while the message box is open"
# Down from the top is the first item.
xdotool key Down Return
for _ in $(seq 30); do viewable "$overlay" || break; sleep 0.1; done
! viewable "$overlay" || fail "Thanks for the Reminder left the wash on the screen"
viewable "$box" || fail "the message box went away with the wash"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 30); do viewable "$box" || break; sleep 0.1; done
! viewable "$box" || fail "the message box did not close"
grep -q "E2E appointment" "$config/tickoralog.txt" || fail "the reminder is gone"
stop "$pid" "$config/announced.err"
echo "tray e2e passed"
