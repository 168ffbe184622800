#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox and without any tray, with an appointment of
# today that has come due: it says once on standard error where the commands are, and the
# announcement shown at start is answered from the "▼" menu at the end of the Control Panel's
# menu bar, which holds the nine commands; "Thanks for the Reminder" takes the wash away.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

start_openbox

printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# 12:00 AM is midnight, so the appointment has come due.
appointment_today 12 00 AM "E2E appointment" note False False >"$config/tickoralog.txt"

start_tickora 2>"$config/tickora.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel: $(cat "$config/tickora.err")"
[[ $(grep -c 'no system tray' "$config/tickora.err") -eq 1 ]] ||
    fail "no single word about the missing tray: $(cat "$config/tickora.err")"

overlay=$(overlay_window) || fail "no announcement is showing"

# From the keyboard, which needs no font's measures: Alt+F opens the File menu, Left wraps
# round to the last menu, the "▼", and opens it on its first item.
xdotool windowfocus --sync "$panel" key alt+f
sleep 0.3
xdotool key Left
menu=$(status_menu_window "$overlay") || fail "the menu bar opened no nine-item menu"
xdotool key Return
for _ in $(seq 30); do viewable "$overlay" || break; sleep 0.1; done
! viewable "$overlay" || fail "Thanks for the Reminder left the wash on the screen"
! viewable "$menu" || fail "the menu stayed open"
stop "$pid" "$config/tickora.err"
echo "no-tray e2e passed"
