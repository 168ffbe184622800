#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox and no tray, its clocks running ten times as
# fast: with the announcement made at start on the wash, "Print Today's Schedule" from the
# Control Panel's "▼" menu hides it while the print dialog is up, and it is back once the
# dialog is cancelled; "Remind me again in 5 minutes" then snoozes the announcement, not the
# report, and five (fast) minutes later the announcement comes back whole.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

start_openbox
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
appointment_today 9 00 AM DENTIST "Room 4" True False >"$config/tickoralog.txt"
alert="Reminder - You have an appointment - Room 4   DENTIST at 9:00 AM"

start_tickora_faster 10 2>"$config/run.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel"
overlay=$(overlay_window) || fail "no announcement at start"

choose_from_menu_bar "$panel" 6
cancel_print_dialog "$pid" "$overlay"
choose_from_menu_bar "$panel" 2
sleep 1
! window_of "Tickora" "$pid" >/dev/null 2>&1 || fail "the snooze said there was nothing to remind of"
! viewable "$overlay" || fail "the snooze left the wash on the screen"
# Five fast minutes are thirty seconds.
for _ in $(seq 400); do viewable "$overlay" && break; sleep 0.1; done
viewable "$overlay" || fail "the snoozed announcement did not come back"
[[ $(xdotool getwindowname "$overlay") == "$alert" ]] || fail "back: $(xdotool getwindowname "$overlay")"
stop "$pid" "$config/run.err"
echo "report-then-snooze e2e passed"
