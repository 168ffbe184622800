#!/usr/bin/env bash
# Starts the real program under Xvfb with a session bus of its own and no tray, with an
# appointment due, so that an announcement shows. Ten seconds later a StatusNotifierWatcher with
# a host starts (lib/sni_host.py): the item registers with it and offers the nine-entry menu;
# Activate at a point opens the menu there; "Thanks for the Reminder" chosen through the menu's
# D-Bus side takes the wash away. When the host goes while its watcher stays, the "▼" menu is
# back in the Control Panel's menu bar, and leaves it when the host is back. A watcher that goes
# and comes back gets the item again, and one that is there at start gets it at once, once.
# A watcher that refuses the item is no tray: the menu bar keeps the "▼". A watcher that does not
# answer holds up nothing: the Control Panel is up at once, and the item is shown once it
# answers.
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
start_host() {  # starts the watcher and host with the arguments given; commands go to it
                # through descriptor 7
    hosts=$((hosts + 1))
    host_out=$e2e_dir/host$hosts.out
    local input=$e2e_dir/host$hosts.in
    mkfifo "$input"
    # The watcher opens its end itself, so that the script does not wait for it; its input ends
    # when the script closes descriptor 7, the only writer.
    # shellcheck disable=SC2016 # expanded by that bash
    start_bg bash -c 'exec /usr/bin/python3 "$1" "${@:3}" <"$2"' sni-host "$e2e_lib/sni_host.py" \
        "$input" "$@" \
        >"$host_out" 2>"$config/host$hosts.err"
    host=$!
    exec 7>"$input"
    wait_for "$host_out" '^ready$' || fail "the watcher did not start"
}

stop_host() {  # its input ends, and it with it
    exec 7>&-
    wait_gone "$host" || fail "the watcher did not end"
}

said() {  # waits until the program's error output $1 holds $3 lines matching $2
    for _ in $(seq 100); do
        [[ $(grep -c -- "$2" "$1") -ge $3 ]] && return 0
        sleep 0.1
    done
    return 1
}

bar_offers_commands() {  # true when the Control Panel $panel's menu bar ends in the "▼" menu:
                         # Alt+F opens the File menu, Left wraps round to the last menu
    local menu=""
    xdotool windowfocus --sync "$panel" key alt+f
    sleep 0.3
    xdotool key Left
    menu=$(status_menu_window) || true
    xdotool key Escape Escape
    [[ -n $menu ]]
}

start_session_bus

printf '#Window1Position 200,310\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# An appointment of today that has come due: it is announced at start-up.
appointment_today 12 00 AM "E2E appointment" note False False >"$config/tickoralog.txt"
start_tickora 2>"$config/tickora.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel"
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

# The host goes while its watcher stays (plasmashell ended): no tray shows the item, and the menu
# bar has the commands again; the host comes back, and the tray has them.
echo "host off" >&7
wait_for "$config/tickora.err" 'tickora: the system tray went away' ||
    fail "the program did not say that the tray went away with its host"
bar_offers_commands || fail "the menu bar did not get the ▼ menu back"
echo "host on" >&7
said "$config/tickora.err" 'tickora: a system tray appeared' 2 ||
    fail "the program did not say that the host came back"

# The watcher goes and comes back.
stop_host
said "$config/tickora.err" 'tickora: the system tray went away' 2 ||
    fail "the program did not say that the tray went away with its watcher"
start_host
wait_for "$host_out" '^registered org\.kde\.StatusNotifierItem-' ||
    fail "the item did not register with the watcher that came back"
wait_for "$host_out" '^menu Thanks for the Reminder|' || fail "the menu was not read again"
said "$config/tickora.err" 'tickora: a system tray appeared' 3 ||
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

# A watcher that answers the registration with an error (GNOME's AppIndicator extension, once):
# no tray shows the item, and the menu bar keeps the commands.
start_host --refuse
start_tickora 2>"$config/refused.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel with a refusing watcher"
wait_for "$host_out" '^refused ' || fail "the item did not ask the refusing watcher"
wait_for "$config/refused.err" 'the tray did not take the .* item: Argument two may not be null' ||
    fail "the refusal was not told"
wait_for "$config/refused.err" 'no system tray' || fail "no word that no tray shows the item"
! grep -q 'a system tray appeared' "$config/refused.err" || fail "a refused item counted as shown"
bar_offers_commands || fail "the menu bar has no ▼ menu with the item refused"
stop "$pid" "$config/refused.err"
stop_host

# A watcher that is there but does not answer (a stopped process): the start waits for nothing
# (a call that waited for it would hold the start for its whole timeout, 25 s), the menu bar
# offers the commands, and the item is shown once the watcher runs again.
start_host
kill -STOP "$host"
started=$(date +%s%N)
start_tickora 2>"$config/frozen.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel with a stopped watcher"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
(( elapsed_ms < 5000 )) || fail "the Control Panel took $elapsed_ms ms with a stopped watcher"
wait_for "$config/frozen.err" 'no system tray' || fail "no word that no tray shows the item"
bar_offers_commands || fail "the menu bar has no ▼ menu with the watcher stopped"
kill -CONT "$host"
wait_for "$host_out" '^registered org\.kde\.StatusNotifierItem-' ||
    fail "the item did not register once the watcher ran again"
wait_for "$config/frozen.err" 'tickora: a system tray appeared.*StatusNotifierItem' ||
    fail "the program did not say that the tray appeared once the watcher answered"
stop "$pid" "$config/frozen.err"
stop_host
echo "tray_sni e2e passed"
