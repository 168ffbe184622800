#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox and no tray, its clocks running ten times as
# fast, with two appointments of today not yet due: a tick announces the first when its time
# comes; "  Print Future Appointments" from the Control Panel's "▼" menu takes the wash away
# while the print dialog is up, and once the dialog is cancelled the announcement is back; the
# ticks wait for its answer, so the second appointment, due meanwhile, is not shown yet;
# "Thanks for the Reminder" lets the next tick announce it.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

start_openbox
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# Listed already, so that the ticks alert them; two and four fast minutes after the start.
{
    appointment_today 9 17 AM DENTIST "Room 4" True False
    appointment_today 9 19 AM PLUMBER "" True False
} >"$config/tickoralog.txt"
dentist="Reminder - You have an appointment - Room 4   DENTIST at 9:17 AM"
plumber="Reminder - You have an appointment -    PLUMBER at 9:19 AM"

start_tickora_faster 10 2>"$config/run.err"
pid=$!
started=$SECONDS
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel"
overlay=""
for _ in $(seq 5); do overlay=$(overlay_window) && break; done
[[ -n $overlay ]] || fail "no tick announced the first appointment"
(( SECONDS - started >= 10 )) || fail "the announcement came before its time"
[[ $(xdotool getwindowname "$overlay") == "$dentist" ]] ||
    fail "announced: $(xdotool getwindowname "$overlay")"

choose_from_menu_bar "$panel" 7
cancel_print_dialog "$pid" "$overlay"
[[ $(xdotool getwindowname "$overlay") == "$dentist" ]] ||
    fail "back: $(xdotool getwindowname "$overlay")"

# Past the second appointment's time by a few ticks: unanswered, the first stays alone.
while (( SECONDS - started < 28 )); do sleep 0.5; done
[[ $(xdotool getwindowname "$overlay") == "$dentist" ]] ||
    fail "a tick ran while the announcement waited: $(xdotool getwindowname "$overlay")"

choose_from_menu_bar "$panel" 1
for _ in $(seq 50); do
    viewable "$overlay" && [[ $(xdotool getwindowname "$overlay") == "$plumber" ]] && break
    sleep 0.1
done
viewable "$overlay" || fail "after Thanks for the Reminder no tick announced the next appointment"
[[ $(xdotool getwindowname "$overlay") == "$plumber" ]] ||
    fail "after Thanks: $(xdotool getwindowname "$overlay")"
stop "$pid" "$config/run.err"
echo "answer-after-print e2e passed"
