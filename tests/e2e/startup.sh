#!/usr/bin/env bash
# Starts the real program under Xvfb with an empty configuration folder: the Control Panel
# opens at 150,150, quitting writes the three settings lines, the position comes back
# unchanged on the next start, a second copy refuses to run, and a configuration folder that
# can't be made does not stop it.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

position_of() {  # prints "x,y" of the window's content
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X,$Y"
}

start_tickora 2>"$config/first.err"
pid=$!
id=$(window_of "Tickora Control Panel") || fail "no Control Panel window"
[[ $(position_of "$id") == "150,150" ]] || fail "first start at $(position_of "$id"), not 150,150"
window_of "Tickora Help" >/dev/null || fail "first launch shows no Help window"

# A second copy says so in a message box and on standard error, and leaves both files alone.
start_tickora 2>"$config/second.err"
second=$!
answer_message "$second"
[[ $status -ne 0 ]] || fail "second copy exited with 0"
grep -q "Tickora is already running." "$config/second.err" || fail "second copy said nothing"
[[ ! -e "$config/tickora.txt" ]] || fail "second copy wrote the settings file"

stop "$pid" "$config/first.err"
expected=$'#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False'
[[ "$(cat "$config/tickora.txt")" == "$expected" ]] || fail "settings: $(cat "$config/tickora.txt")"

# Moved, saved and started again: the same place, no drift.
printf '#Window1Position 200,310\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
for round in 1 2; do
    start_tickora 2>>"$config/again.err"
    pid=$!
    id=$(window_of "Tickora Control Panel") || fail "no Control Panel window in round $round"
    sleep 0.5
    [[ $(position_of "$id") == "310,200" ]] || fail "round $round at $(position_of "$id")"
    stop "$pid" "$config/again.err"
    grep -q '^#Window1Position 200,310$' "$config/tickora.txt" || fail "round $round saved $(head -n1 "$config/tickora.txt")"
done

# A configuration folder that can't be made (below a regular file, which stops root too) is
# no other copy: the program starts all the same and says why on standard error. Ended by a
# signal, it names the file it could not save, and why, and ends with a status that is not 0.
touch "$config/file"
XDG_CONFIG_HOME=$config/file/config start_tickora 2>"$config/unwritable.err"
pid=$!
window_of "Tickora Control Panel" "$pid" >/dev/null ||
    fail "no Control Panel without a configuration folder: $(cat "$config/unwritable.err")"
kill -TERM "$pid"
wait_gone "$pid" || fail "tickora did not end after SIGTERM"
status=0
wait "$pid" || status=$?
[[ $status -eq 1 ]] || fail "ended with $status after a failed save"
grep -q "could not take its lock file $config/file/config/tickora.lock (" "$config/unwritable.err" ||
    fail "no reason given: $(cat "$config/unwritable.err")"
grep -qx "Tickora ended without saving its settings to $config/file/config/tickora.txt (Not a directory)." \
    "$config/unwritable.err" || fail "unsaved settings not told: $(cat "$config/unwritable.err")"
! grep -q "already running" "$config/unwritable.err" || fail "took the folder for another copy"
echo "startup e2e passed"
