#!/usr/bin/env bash
# Saves on the real program when the file system is against them. A close whose save stops at
# a file size limit (to a save, the same as a full disk) asks what to do; "Try Again" while the
# limit holds asks again, and "Try Again" once it is lifted saves and ends with status 0. On a
# file system without renameat2's RENAME_NOREPLACE and without hard links (a stand-in preloaded
# into the program, as some FUSE mounts are), a reminder added on a first start, with no
# reminder file yet, is saved.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

no_links=$(dirname "$tickora")/libtickora_no_links.so
[[ -f $no_links ]] || fail "no $no_links beside the program"
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"

quit_from_menu_bar() {  # "  Quit" from the "▼" menu at the end of the Control Panel $1's menu bar
    xdotool windowfocus --sync "$1" key alt+f
    sleep 0.3
    xdotool key Left
    status_menu_window >/dev/null || fail "the menu bar opened no nine-item menu"
    xdotool key Up Return
}

other_box() {  # waits for a message box of the program other than window $1; prints its id
    local _ id
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name '^Tickora$' 2>/dev/null | grep -vx "$1" | head -n1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Sixty birthdays with CR LF line ends, 3 KB, more than the limit; a save writes "\n" alone.
for i in $(seq 60); do
    printf '\t5\t%d\t\t\t\tBirthday number %d\t\t\tFalse\tFalse\r\n' $((i % 28 + 1)) "$i"
done >"$config/tickoralog.txt"
# The files the program writes may not pass 1 KB; the limit is a soft one, which can be lifted
# while it runs, and a write past it fails instead of killing the program.
start_bg bash -c 'trap "" XFSZ; ulimit -S -f 1; exec "$0"' "$tickora" 2>"$config/retry.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel: $(cat "$config/retry.err")"
quit_from_menu_bar "$panel"
box=$(window_of "Tickora" "$pid") || fail "no question after the failed save"
xdotool windowfocus --sync "$box" key Return  # Try Again, the limit still there
again=$(other_box "$box") || fail "Try Again that failed did not ask again"
kill -0 "$pid" 2>/dev/null || fail "the program ended after a Try Again that failed"
[[ $(grep -c $'\r$' "$config/tickoralog.txt") -eq 60 ]] || fail "the reminder file changed"
prlimit --pid "$pid" --fsize=unlimited: || fail "could not lift the limit"
xdotool windowfocus --sync "$again" key Return  # Try Again
wait_gone "$pid" || fail "Try Again after the limit was lifted did not end the program"
ended_cleanly "$pid" "$config/retry.err"
[[ $(grep -c $'\r' "$config/tickoralog.txt") -eq 0 && $(wc -l <"$config/tickoralog.txt") -eq 60 ]] ||
    fail "Try Again did not save the reminders: $(head -c 200 "$config/tickoralog.txt" | od -c | head -3)"

# No reminder file yet. From the keyboard: the list has the focus first, and the tab order
# goes Yr, Mth, Day, Hr, Min, AM/PM, !, What, Note, Add Reminder.
rm "$config/tickoralog.txt"
start_bg env LD_PRELOAD="$no_links" "$tickora" 2>"$config/no-links.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel: $(cat "$config/no-links.err")"
grep -q libtickora_no_links "/proc/$pid/maps" || fail "the stand-in file system is not loaded"
xdotool windowfocus --sync "$panel" key Tab Tab 5 Tab 5 Tab Tab Tab Tab Tab
xdotool type --delay 20 Birthday
xdotool key Tab Tab space
for _ in $(seq 50); do [[ -s $config/tickoralog.txt ]] && break; sleep 0.1; done
! xdotool search --onlyvisible --name '^Tickora$' >/dev/null 2>&1 ||
    fail "a message: $(cat "$config/no-links.err")"
stop "$pid" "$config/no-links.err"
[[ $(cut -f2,3,7 "$config/tickoralog.txt") == $'5\t5\tBirthday' ]] ||
    fail "the first run's reminder was not saved: $(od -c "$config/tickoralog.txt" | head -3)"
echo "saves e2e passed"
