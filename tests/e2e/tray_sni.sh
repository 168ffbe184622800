#!/usr/bin/env bash
# Starts the real program under Xvfb with a session bus of its own and no tray, with an
# appointment due, so that an announcement shows. Ten seconds later a StatusNotifierWatcher with
# a host starts (lib/sni_host.py): the item registers with it and offers the nine-entry menu;
# Activate at a point opens the menu there; "Thanks for the Reminder" chosen through the menu's
# D-Bus side takes the wash away. A host that goes and comes back gets the item again, and one
# that is there at start gets it at once, once.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed (scripts/install-deps --test)"
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null ||
    fail "python3-dbus or python3-gi is not installed (scripts/install-deps --test)"

fail() {
    echo "FAIL: $*" >&2
    cat "$config"/*.err "$e2e_dir"/host*.out >&2 2>/dev/null || true
    exit 1
}

hosts=0
start_host() {  # starts the watcher and host; commands go to it through descriptor 7
    hosts=$((hosts + 1))
    host_out=$e2e_dir/host$hosts.out
    local input=$e2e_dir/host$hosts.in
    mkfifo "$input"
    # The watcher opens its end itself, so that the script does not wait for it; its input ends
    # when the script closes descriptor 7, the only writer.
    # shellcheck disable=SC2016 # expanded by that bash
    start_bg bash -c 'exec /usr/bin/python3 "$1" <"$2"' sni-host "$e2e_lib/sni_host.py" "$input" \
        >"$host_out" 2>"$config/host$hosts.err"
    host=$!
    exec 7>"$input"
    wait_for "$host_out" '^ready$' || fail "the watcher did not start"
}

stop_host() {  # its input ends, and it with it
    exec 7>&-
    wait_gone "$host" || fail "the watcher did not end"
}

start_session_bus

printf '#Window1Position 200,310\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# An appointment of today that has come due: it is announced at start-up.
appointment_today 12 00 AM "E2E appointment" note False False >"$config/tickoralog.txt"
start_tickora 2>"$config/tickora.err"
pid=$!
window_of "Tickora Control Panel" "$pid" >/dev/null || fail "no Control Panel"
overlay=$(overlay_window) || fail "no announcement is showing"
grep -q 'no system tray' "$config/tickora.err" || fail "no word about the missing tray"

sleep 10
start_host
wait_for "$host_out" '^registered org\.kde\.StatusNotifierItem-' || fail "the item did not register"
wait_for "$host_out" '^menu ' || fail "the item's menu was not read"
grep -qE '^item true [1-9]' "$host_out" || fail "the item is no menu with an icon"
expected="Thanks for the Reminder|  Remind me again in 5 minutes|  Show Appointments|  Show Calendar"
expected+="|  Print Appointment Details|  Print Today's Schedule|  Print Future Appointments"
expected+="|  Print Birthdays and Anniversaries|  Quit"
[[ $(grep '^menu ' "$host_out") == "menu $expected" ]] || fail "the menu is not the nine commands"
wait_for "$config/tickora.err" 'tickora: a system tray appeared.*StatusNotifierItem' ||
    fail "the program did not say that the tray appeared"

# Activate at a point of the screen's upper half: the menu opens just under it.
echo "activate 600 300" >&7
wait_for "$host_out" '^activated$' || fail "Activate was not answered"
menu=$(status_menu_window "$overlay") || fail "Activate opened no menu"
eval "$(xdotool getwindowgeometry --shell "$menu")"
(( X == 600 && Y == 301 )) || fail "the menu opened at $X,$Y, not at 600,301"
grep -q '^Statusitem.Action$' "$config/tickora.err" || fail "the click was not logged"
xdotool key Escape

echo "click Thanks for the Reminder" >&7
wait_for "$host_out" '^clicked$' || fail "the menu event was not answered"
for _ in $(seq 30); do xwininfo -id "$overlay" | grep -q 'IsViewable' || break; sleep 0.1; done
! xwininfo -id "$overlay" | grep -q 'IsViewable' || fail "Thanks for the Reminder left the wash"

# The host goes and comes back.
stop_host
wait_for "$config/tickora.err" 'tickora: the system tray went away' ||
    fail "the program did not say that the tray went away"
start_host
wait_for "$host_out" '^registered org\.kde\.StatusNotifierItem-' ||
    fail "the item did not register with the watcher that came back"
wait_for "$host_out" '^menu Thanks for the Reminder|' || fail "the menu was not read again"
[[ $(grep -c 'tickora: a system tray appeared' "$config/tickora.err") -eq 2 ]] ||
    fail "the program did not say that the tray came back"
stop "$pid" "$config/tickora.err"
wait_for "$host_out" '^gone ' || fail "the item stayed with the watcher after the program ended"

# With the watcher there at start the item registers at once, and once only: Qt's own tray
# icon stays out of it.
start_tickora 2>"$config/second.err"
pid=$!
window_of "Tickora Control Panel" "$pid" >/dev/null || fail "no Control Panel in the second run"
wait_for "$host_out" '^registered .*-[0-9]*$' || fail "the item did not register at start"
wait_for "$host_out" "^menu Thanks" || fail "the menu was not read at start"
[[ $(grep -c '^registered ' "$host_out") -eq 2 ]] || fail "more than one item registered"
! grep -q 'system tray' "$config/second.err" || fail "the tray was missed at start"
stop "$pid" "$config/second.err"
stop_host
echo "tray_sni e2e passed"
