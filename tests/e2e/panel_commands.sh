#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager and works the Control Panel as a
# person would: Update and Delete after the Down arrow act on the row the fields show; a delay
# after minimise and restore asks for a row; 29 January plus a month is 28 February in a common
# year; 31 December "07" plus a day is 1 January "8"; Add refuses 31 April; Select All and
# Edit > Delete leave the help text whole. Every other row stays as it was in the file.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch True\n' >"$config/tickora.txt"
row() { local IFS=$'\t'; echo "$*"; }
old_party=$(row 07 12 31 9 00 AM "Old party" "" 0 True True)
january=$(row 27 1 29 9 00 AM January "" 0 True True)
dentist=$(row 99 3 4 5 30 PM Dentist card 10 True True)
mechanic=$(row 99 8 1 9 00 AM Mechanic "" 5 True True)
printf '%s\n' "$old_party" "$january" "$dentist" "$mechanic" >"$config/tickoralog.txt"
log=$config/tickoralog.txt

start_openbox
start_tickora 2>"$config/run.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel"
help=$(window_of "Tickora Help" "$pid") || fail "no Help window at the first launch"

geometry() {  # X, Y, WIDTH, HEIGHT of window $1 on the screen; xdotool misplaces framed ones
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "X=" $4 }
        /Absolute upper-left Y/ { print "Y=" $4 } /Width:/ { print "WIDTH=" $2 }
        /Height:/ { print "HEIGHT=" $2 }')"
}
at() {  # clicks the point $1, $2 of the Control Panel's content area, under its menu bar
    geometry "$panel"
    xdotool mousemove $((X + $1)) $((Y + HEIGHT - 382 + $2)) click 1
    sleep 0.3
}
row_at() { at 320 $((35 + 8 + 16 * $1)); }  # the list's rows are 16 high, from 35 down
update() { at 297 314; }
delete() { at 502 314; }
delay_day() { at 93 351; }
delay_month() { at 502 351; }
add() { at 93 314; }
type_at() { at "$1" "$2"; xdotool type --delay 20 "$3"; }

dismiss_box() {  # the message box the last command showed, answered with Return
    local box
    box=$(window_of "Tickora" "$pid") || fail "$1 showed no message box"
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 30); do xdotool search --onlyvisible --name '^Tickora$' >/dev/null || return 0; sleep 0.1; done
    fail "the message box did not close"
}
line_of() { awk -F'\t' -v w="$1" '$7 == w' "$log"; }
soon() { for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done; return 1; }
is_line() { [[ $(line_of "$1") == "$2" ]]; }
help_row_saved() { [[ $(cut -f7 "$log" | grep -c '^Tickora is ') -eq 1 ]]; }
restored() { ! xprop -id "$panel" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
mechanic_gone() { [[ -z $(line_of Mechanic) ]]; }

# A year before 08 is delayed like any other; the row stays first. The Help window of the first
# launch may lie over the list: the Control Panel comes to the front first.
xdotool windowactivate --sync "$panel"
row_at 0
delay_day
soon is_line "Old party" "$(row 8 1 1 9 00 AM "Old party" "" 0 True True)" ||
    fail "31 December 07 + 1 day: $(cat "$log")"

# The help text stays whole after Select All and Edit > Delete, and copies.
xdotool windowactivate --sync "$help"
geometry "$help"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
sleep 0.3
xdotool key ctrl+a alt+e
sleep 0.3
xdotool key d
sleep 0.3
xdotool key ctrl+a ctrl+c
sleep 0.3
xdotool windowactivate --sync "$panel"
# The copied text goes into What of a new birthday, and so into the file.
type_at 236 240 5
type_at 301 240 5
at 144 280
xdotool key ctrl+v
add
soon help_row_saved || fail "the help text did not stay whole: $(cut -c1-80 "$log")"

# The rows now: Old party (2008), the birthday (this May), January, Dentist, Mechanic.
# Dentist clicked, Down, Update and Delete: Mechanic is rewritten as itself, then deleted.
row_at 3
xdotool key Down
update
soon is_line Mechanic "$(row 99 8 1 9 00 AM Mechanic "" 5 False False)" ||
    fail "Update after Down: $(cat "$log")"
row_at 3
xdotool key Down
delete
soon mechanic_gone || fail "Delete after Down: $(cat "$log")"
is_line Dentist "$dentist" || fail "Delete after Down took Dentist: $(cat "$log")"

# A delay after minimise and restore has no row to act on.
row_at 2
xdotool windowminimize --sync "$panel"
# The program reads the window's state when it hears of a change: a restore that comes before it
# has read the minimised state would look like no change at all.
sleep 0.5
xdotool windowactivate --sync "$panel"
soon restored || fail "the Control Panel was not restored"
sleep 0.3
before=$(cat "$log")
delay_day
dismiss_box "Delay 1 Day after restore"
[[ $(cat "$log") == "$before" ]] || fail "Delay after restore changed the file: $(cat "$log")"

# 29 January 2027 plus a month.
row_at 2
delay_month
soon is_line January "$(row 27 2 28 9 00 AM January "" 0 True True)" ||
    fail "29 January + 1 month: $(cat "$log")"

# Add refuses 31 April.
before=$(cat "$log")
type_at 168 240 26
type_at 236 240 4
type_at 301 240 31
type_at 358 240 9
type_at 514 240 a
type_at 144 280 April
add
dismiss_box "Add of 31 April"
[[ $(cat "$log") == "$before" ]] || fail "31 April was added: $(cat "$log")"

stop "$pid" "$config/run.err"
is_line Dentist "$dentist" || fail "Dentist changed: $(cat "$log")"
[[ $(wc -l <"$log") -eq 4 ]] || fail "rows at the end: $(cat "$log")"
echo "panel commands e2e passed"
