#!/usr/bin/env bash
# Starts the real program under Xvfb, with no tray, its clocks running ten times as fast: the
# appointment due at start is announced by the first tick; after later ticks the wash's "Remind
# me again in 5 minutes" still snoozes it, and five (fast) minutes later it comes back with its
# whole text and keeps it over the ticks that follow.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
appointment_today 9 00 AM DENTIST "Room 4" True False >"$config/tickoralog.txt"
alert="Reminder - You have an appointment - Room 4   DENTIST at 9:00 AM"

start_tickora_faster 10 2>"$config/snooze.err"
pid=$!
overlay=$(overlay_window) || fail "no announcement at start"
[[ $(xdotool getwindowname "$overlay") == "$alert" ]] || fail "at start: $(xdotool getwindowname "$overlay")"
# Two seconds are two ticks: the start-up announcement stays, whole, and can be snoozed.
sleep 2
[[ $(xdotool getwindowname "$overlay") == "$alert" ]] || fail "after ticks: $(xdotool getwindowname "$overlay")"
snooze=$(window_of "Remind me again in 5 minutes" "$pid") || fail "the wash shows no snooze button"
xdotool mousemove --window "$snooze" 10 10 click 1
for _ in $(seq 30); do viewable "$overlay" || break; sleep 0.1; done
! viewable "$overlay" || fail "the snooze left the wash on the screen"
! window_of "Tickora" "$pid" >/dev/null 2>&1 || fail "the snooze said there was nothing to remind of"

# Five fast minutes are thirty seconds.
for _ in $(seq 400); do viewable "$overlay" && break; sleep 0.1; done
viewable "$overlay" || fail "the snoozed announcement did not come back"
[[ $(xdotool getwindowname "$overlay") == "$alert" ]] || fail "back: $(xdotool getwindowname "$overlay")"
sleep 3
viewable "$overlay" || fail "the ticks took the snoozed announcement away"
[[ $(xdotool getwindowname "$overlay") == "$alert" ]] || fail "after ticks: $(xdotool getwindowname "$overlay")"
stop "$pid" "$config/snooze.err"
echo "snooze e2e passed"
