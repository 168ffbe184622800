#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager and no tray: two appointments due at
# start make one announcement with both names on the wash, which covers the screen's available
# area; a click on the wash outside its buttons reaches the Control Panel below, and the wash's
# "Thanks for the Reminder" ends the announcement.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

start_openbox

# Both listed already, both past their time.
printf '#Window1Position 200,310\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
{
    appointment_today 9 00 AM DENTIST "Room 4" True False
    appointment_today 9 10 AM PLUMBER "" True False
} >"$config/tickoralog.txt"

start_tickora 2>"$config/wash.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel"
overlay=$(overlay_window) || fail "no announcement covers the available area ($(available_area))"
shown=$(xdotool getwindowname "$overlay")
[[ $shown == *"Room 4   DENTIST at 9:00 AM"*"PLUMBER at 9:10 AM" ]] || fail "the wash shows: $shown"

# The wash lets a click through to "Delete Reminder", which with no row selected asks for one.
# The window manager places and frames the Control Panel first.
sleep 1
# Where the Control Panel's content is on the screen (xdotool counts the frame in twice).
X=$(xwininfo -id "$panel" | awk '/Absolute upper-left X/ { print $4 }')
Y=$(xwininfo -id "$panel" | awk '/Absolute upper-left Y/ { print $4 }')
HEIGHT=$(xwininfo -id "$panel" | awk '/Height:/ { print $2 }')
xdotool mousemove $((X + 429 + 73)) $((Y + HEIGHT - 382 + 303 + 11)) click 1
box=$(window_of "Tickora" "$pid") || fail "the click did not reach the Control Panel"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 30); do viewable "$box" || break; sleep 0.1; done
! viewable "$box" || fail "the message box did not close"
viewable "$overlay" || fail "the wash went away by a click through it"

# The wash's own button answers the announcement.
thanks=$(window_of "Thanks for the Reminder" "$pid") || fail "the wash shows no Thanks button"
xdotool mousemove --window "$thanks" 10 10 click 1
for _ in $(seq 30); do viewable "$overlay" || break; sleep 0.1; done
! viewable "$overlay" || fail "Thanks for the Reminder left the wash on the screen"
stop "$pid" "$config/wash.err"

alerted=$(awk -F'\t' '{ print $11 }' "$config/tickoralog.txt" | tr '\n' ' ')
[[ $alerted == "True True " ]] || fail "alerted flags: $alerted"
echo "wash e2e passed"
