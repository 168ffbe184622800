# Shared by the end-to-end scripts: sourced, never run on its own, with the program as the
# script's first argument ($tickora). Sourcing it gives the script surroundings of its own:
#   - Europe/Berlin time, the C locale, and an X server of its own (Xvfb, 1360x768) that the
#     program is shown on through xcb, whatever platform or display the caller exported;
#   - a folder of its own, with the configuration folder $config in it;
#   - an end to everything it started (start_bg, start_tickora) and to that folder, when the
#     script ends, fails, is interrupted or runs past its deadline (E2E_DEADLINE seconds, kept
#     below ctest's timeout). Should the script be killed outright, as ctest does on a timeout,
#     its children die with it (parent-death signal); its folder lies in ctest's TMPDIR then.

set -euo pipefail

tickora=${1:?the program to test}
e2e_lib=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

# The moment the program starts at; its clock runs on from there, so that no test depends on
# the day it runs on or on midnight passing during it.
E2E_NOW="2026-03-10 09:15:00"

export TZ=Europe/Berlin LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb
unset LANGUAGE WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

fail() { echo "FAIL: $*" >&2; exit 1; }

shopt -s nullglob
e2e_faketime=(/usr/lib/*/faketime/libfaketimeMT.so.1)
shopt -u nullglob
[[ ${#e2e_faketime[@]} -gt 0 ]] || fail "libfaketime is not installed (scripts/install-deps --test)"

e2e_children=()
e2e_dir=""

e2e_running() {  # true while process $1 is a live child of this script
    local info ppid stat
    info=$(ps -o ppid=,stat= -p "$1" 2>/dev/null) || return 1
    read -r ppid stat <<<"$info"
    [[ $ppid == "$$" && $stat != Z* ]]
}

e2e_any_running() {
    local pid
    for pid in "${e2e_children[@]}"; do e2e_running "$pid" && return 0; done
    return 1
}

e2e_end() {  # on exit: ends the children still running, gently first, and removes the folder
    local status=$? pid _
    set +e
    trap - EXIT INT TERM
    for pid in "${e2e_children[@]}"; do e2e_running "$pid" && kill -TERM "$pid" 2>/dev/null; done
    for _ in $(seq 30); do e2e_any_running || break; sleep 0.1; done
    for pid in "${e2e_children[@]}"; do e2e_running "$pid" && kill -KILL "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [[ -n $e2e_dir ]] && bash "$e2e_lib/remove_folder.bash" "$e2e_dir"
    exit "$status"
}
trap e2e_end EXIT
trap 'echo "FAIL: interrupted" >&2; exit 130' INT
trap 'echo "FAIL: terminated" >&2; exit 143' TERM

start_bg() {  # starts "$@" in the background as a child that dies with the script; $! is its id
    setpriv --pdeathsig KILL "$@" &
    e2e_children+=("$!")
}

e2e_dir=$(mktemp -d)
config=$e2e_dir/config
mkdir "$config"
mkdir -m 700 "$e2e_dir/runtime"
export XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$e2e_dir/runtime
# No session bus unless the script starts one: no tray of the desktop it runs on gets an item.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$e2e_dir/no-bus"

# The deadline: past it, the script is told to end (its trap then ends the rest) and whatever
# it waits on is ended too, so that the trap runs at once. The watchdog waits by reading a pipe
# that never delivers, so that it has no child of its own to leave behind.
mkfifo "$e2e_dir/deadline"
# shellcheck disable=SC2016 # expanded by the watchdog's own bash
start_bg bash -c 'read -rt "$1" <>"$3" && exit 0
    echo "FAIL: no result after $1 s" >&2
    kill -TERM "$2"
    exec pkill -TERM -P "$2"' e2e-deadline "${E2E_DEADLINE:-60}" "$$" "$e2e_dir/deadline"

# Xvfb picks a free display and writes its number once it takes connections. It listens on an
# abstract socket only, so that it leaves no file behind even when killed outright.
setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1360x768x24 -nolisten tcp -nolisten unix \
    3>"$e2e_dir/display" 2>"$e2e_dir/xvfb.err" &
xvfb=$!
e2e_children+=("$xvfb")
for _ in $(seq 100); do
    [[ -s $e2e_dir/display ]] && break
    e2e_running "$xvfb" || fail "Xvfb did not start: $(cat "$e2e_dir/xvfb.err")"
    sleep 0.1
done
[[ -s $e2e_dir/display ]] || fail "Xvfb did not start within 10 s"
DISPLAY=":$(<"$e2e_dir/display")"
export DISPLAY

status_menu_window() {  # waits for the "▼" menu: a visible popup of the program tall enough for
                        # nine items, neither the Control Panel nor one of the windows given;
                        # prints its id
    local _ w name skip=" $* "
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --class '^tickora$' 2>/dev/null); do
            [[ "$skip" == *" $w "* ]] && continue
            name=$(xdotool getwindowname "$w")
            [[ "$name" == Tickora\ Control\ Panel* ]] && continue
            eval "$(xdotool getwindowgeometry --shell "$w")"
            # Nine items: taller than a one-item menu, shorter than a window.
            (( HEIGHT >= 9 * 12 && HEIGHT < 400 )) && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

choose_from_menu_bar() {  # picks item $2 of the "▼" menu in the menu bar of window $1 from the
                          # keyboard, which needs no font's measures: Alt+F opens the File menu,
                          # Left wraps round to the last menu, the "▼", on its first item
    local _
    xdotool windowfocus --sync "$1" key alt+f
    sleep 0.3
    xdotool key Left
    sleep 0.5
    for _ in $(seq $(($2 - 1))); do xdotool key Down; done
    xdotool key Return
}

cancel_print_dialog() {  # waits for the print dialog of the program $1, checks that the wash $2
                         # is off the screen while the dialog is up, cancels it, and waits for
                         # the wash to be back
    local dialog _
    dialog=$(window_of "Print" "$1") || fail "no print dialog showed"
    ! viewable "$2" || fail "the wash stayed on the screen under the print dialog"
    xdotool windowfocus --sync "$dialog" key Escape
    for _ in $(seq 30); do viewable "$2" && break; sleep 0.1; done
    viewable "$2" || fail "the announcement did not come back after the print dialog"
}

start_session_bus() {  # starts a session bus of the script's own, its socket in the script's
                       # folder, and exports its address
    start_bg dbus-daemon --session --nofork --address="unix:dir=$e2e_dir" --print-address=3 \
        3>"$e2e_dir/bus" 2>"$e2e_dir/bus.err"
    local _
    for _ in $(seq 100); do [[ -s $e2e_dir/bus ]] && break; sleep 0.1; done
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$e2e_dir/bus")
    [[ -n $DBUS_SESSION_BUS_ADDRESS ]] || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS
}

start_openbox() {  # starts openbox as the window manager and waits until it manages the screen
    command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps --test)"
    start_bg openbox --sm-disable >/dev/null 2>&1
    local _
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

start_tickora() {  # starts the program at E2E_NOW; $! is its id
    # Qt's timers go by the monotonic clock, which keeps running as it is.
    start_bg env LD_PRELOAD="${e2e_faketime[0]}" FAKETIME="@$E2E_NOW" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$tickora"
    echo "$!" >>"$e2e_dir/faketime-pids"  # see remove_folder.bash
}

start_tickora_faster() {  # starts the program at E2E_NOW with its clocks, the timers' monotonic
                         # one too, running $1 times as fast; $! is its id
    start_bg env LD_PRELOAD="${e2e_faketime[0]}" FAKETIME="@$E2E_NOW x$1" "$tickora"
    echo "$!" >>"$e2e_dir/faketime-pids"  # see remove_folder.bash
}

window_of() {  # waits for a visible window of title $1 and prints its id; gives up early when
               # the process $2, if given, has ended. Each look nudges a window manager that
               # left a map request unread (see wait_managed); without one it changes nothing.
    local _ id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        [[ -n "${2:-}" ]] && ! kill -0 "$2" 2>/dev/null && return 1
        (( _ % 5 == 0 )) && { xdotool set_desktop 0 2>/dev/null || true; }
        sleep 0.1
    done
    return 1
}

viewable() {  # true while window $1 is mapped and viewable
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

wait_for() {  # waits until file $1 has a line matching $2
    for _ in $(seq 100); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

wait_gone() {  # waits for the process to end
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}

ended_cleanly() {  # fails unless the ended program $1 exited with 0 (a sanitizer's finding
                   # makes it fail); $2, if given, is its error output, shown then
    local status=0
    wait "$1" || status=$?
    [[ $status -eq 0 ]] || fail "tickora exited with $status${2:+: $(tail -n 20 "$2")}"
}

answer_message() {  # presses Return in the message box of the program $1, which then ends;
                   # sets status to its exit status
    local box
    box=$(window_of "Tickora" "$1") || fail "the program showed no message"
    xdotool windowfocus --sync "$box" key Return
    status=0
    wait "$1" || status=$?
}

stop() {  # ends the program as the desktop would at logout, and checks that it ended cleanly;
          # $2 as for ended_cleanly
    kill -TERM "$1"
    wait_gone "$1" || fail "tickora did not end after SIGTERM"
    ended_cleanly "$@"
}

appointment_today() {  # prints the reminder file's line of an appointment on E2E_NOW's day:
                       # hour minute AM|PM what note announced alerted
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t0\t%s\t%s\n' "$(date -d "$E2E_NOW" +%y)" \
        "$(date -d "$E2E_NOW" +%-m)" "$(date -d "$E2E_NOW" +%-d)" "$@"
}

available_area() {  # prints "x y width height": the desktop's work area when a window manager
                    # tells it, else the whole screen
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | grep -oE '[0-9]+, [0-9]+, [0-9]+, [0-9]+' |
        head -n1 | tr -d ,) || true
    echo "${area:-0 0 1360 768}"
}

overlay_window() {  # waits for the announcement's wash, the program's visible window that covers
                    # the available area, and prints its id
    local _ id ax ay aw ah
    read -r ax ay aw ah <<<"$(available_area)"
    for _ in $(seq 50); do
        for id in $(xdotool search --onlyvisible --class '^tickora$' 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            [[ $X == "$ax" && $Y == "$ay" && $WIDTH == "$aw" && $HEIGHT == "$ah" ]] &&
                { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

wait_managed() {  # waits until the window manager manages the window named $1 (it is in the root's
                  # _NET_CLIENT_LIST). Openbox may leave a map request that came while it started
                  # unread until its next event, so each look nudges it with a request that
                  # changes nothing (to the desktop it is on).
    local _ id
    for _ in $(seq 50); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n $id ]] && xprop -root _NET_CLIENT_LIST | grep -qw "$(printf '0x%x' "$id")" &&
            return 0
        xdotool set_desktop 0 2>/dev/null || true
        sleep 0.1
    done
    return 1
}

docked_icon() {  # waits for a window of the program inside the tray's panel (trayer) and prints
                 # its id
    local _ panel id
    for _ in $(seq 100); do
        panel=$(xdotool search --name '^panel$' 2>/dev/null | head -n1 || true)
        if [[ -n "$panel" ]]; then
            id=$(xwininfo -tree -id "$panel" | awk '/\("tickora" "Tickora"\)/ {print $1; exit}')
            [[ -n "$id" ]] && { echo "$id"; return 0; }
        fi
        sleep 0.1
    done
    return 1
}

screen_pixel() {  # prints "red green blue" of the screen's pixel at x $1, y $2, as shown
    command -v xwd >/dev/null || fail "xwd is not installed (scripts/install-deps --test)"
    xwd -root -silent | /usr/bin/python3 -c '
import struct, sys
x, y = int(sys.argv[1]), int(sys.argv[2])
data = sys.stdin.buffer.read()
h = struct.unpack(">25I", data[:100])
size, order, bpp, stride = h[0], h[7], h[11], h[12]
masks = h[14:17]
start = size + 12 * h[19] + y * stride + x * bpp // 8
pixel = int.from_bytes(data[start:start + bpp // 8], "little" if order == 0 else "big")
def part(mask):
    return (pixel & mask) >> ((mask & -mask).bit_length() - 1)
print(*(part(m) for m in masks))' "$1" "$2"
}

stacking_order() {  # prints the ids of the root's children that are viewable, the top-most first
    xwininfo -root -children | awk '/^     0x/ { print $1 }' | while read -r id; do
        viewable "$id" && echo "$id"
    done
}

top_level_of() {  # prints the root's child that holds window $1 (its frame, or itself)
    local id=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    for _ in $(seq 10); do
        parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ { print $4 }')
        [[ $parent == "$root" ]] && { echo "$id"; return 0; }
        id=$parent
    done
    return 1
}

is_above() {  # true when the window $1 is stacked above the window $2 (each with its frame)
    local top1 top2 id
    top1=$(top_level_of "$1") && top2=$(top_level_of "$2") || return 1
    for id in $(stacking_order); do
        [[ $((id)) == $((top1)) ]] && return 0
        [[ $((id)) == $((top2)) ]] && return 1
    done
    return 1
}
