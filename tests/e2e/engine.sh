#!/usr/bin/env bash
# Starts the real program under Xvfb with an appointment of today whose time has passed and a
# yearly event of today: the first tick lists both, the second alerts the appointment below the
# list still on screen, and SIGTERM saves the flags and the settings.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

# Today is the day the program's clock starts on.
month=$(date -d "$E2E_NOW" +%-m)
day=$(date -d "$E2E_NOW" +%-d)
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# 12:00 AM is midnight, so the appointment has come due.
appointment_today 12 00 AM "E2E appointment" note False False >"$config/tickoralog.txt"
printf '\t%s\t%s\t\t\t\tE2E birthday\t\t\tFalse\tFalse\n' "$month" "$day" >>"$config/tickoralog.txt"

start_tickora 2>"$config/tickora.err"
pid=$!
# Until the Control Panel is up; the ticks' work shows in the file afterwards.
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel: $(cat "$config/tickora.err")"
# The day's schedule shows at once, over the Control Panel that opened after it, on the wash
# that covers the screen's available area.
sleep 1
overlay=$(overlay_window) || fail "no announcement overlay is showing"
[[ $(xdotool getwindowname "$overlay") == "Schedule for Today"*"E2E birthday"* ]] ||
    fail "the overlay shows: $(xdotool getwindowname "$overlay")"
# xwininfo lists the top-most window first.
stacking=$(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ')
above=$(awk -v p="$(printf '0x%x' "$panel")" -v o="$(printf '0x%x' "$overlay")" \
    '$0 == p { pi = NR } $0 == o { oi = NR } END { print (oi < pi) ? "yes" : "no" }' <<<"$stacking")
[[ $above == yes ]] || fail "the overlay is under the Control Panel"
# The first tick runs at start-up, the second ten seconds later: its alert goes below the
# schedule still on screen.
sleep 13
name=$(xdotool getwindowname "$overlay")
[[ $name == "Schedule for Today"*"E2E birthday"*"E2E appointment at 12:00 AM" ]] ||
    fail "after the second tick the overlay shows: $name"
kill -0 "$pid" 2>/dev/null || fail "tickora ended early: $(cat "$config/tickora.err")"
stop "$pid" "$config/tickora.err"

flags_of() {  # prints "Announced Alerted" of the row with that What
    awk -F'\t' -v what="$1" '$7 == what { print $10, $11 }' "$config/tickoralog.txt"
}
[[ $(flags_of "E2E appointment") == "True True" ]] ||
    fail "appointment flags: '$(flags_of "E2E appointment")'"
[[ $(flags_of "E2E birthday") == "True False" ]] || fail "birthday flags: '$(flags_of "E2E birthday")'"
mapfile -t settings <"$config/tickora.txt"
[[ ${#settings[@]} -eq 3 ]] || fail "settings file has ${#settings[@]} lines"
[[ ${settings[0]} == "#Window1Position "* ]] || fail "settings line 1: ${settings[0]}"
[[ ${settings[1]} == "#MyAutoMin False" ]] || fail "settings line 2: ${settings[1]}"
[[ ${settings[2]} == "#FirstLaunch False" ]] || fail "settings line 3: ${settings[2]}"
echo "engine e2e passed"
