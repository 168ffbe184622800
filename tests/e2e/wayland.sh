#!/usr/bin/env bash
# Starts the real program in a Wayland session (a headless Weston) that also has an X display
# (the script's Xvfb), with no platform chosen by the user: the program goes through X, where
# the Control Panel opens at its first-launch position 150,150. Without an X display it runs
# natively and says once on standard error what does not work there.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
command -v weston >/dev/null || fail "weston is not installed (scripts/install-deps --test)"
shopt -s nullglob
wayland_plugin=(/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so)
shopt -u nullglob
[[ ${#wayland_plugin[@]} -gt 0 ]] || fail "qt6-wayland is not installed (scripts/install-deps --test)"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err "$e2e_dir/weston.err" >&2 2>/dev/null || true; exit 1; }

# The compositor listens in the script's own runtime folder (mode 0700) and shows nothing. Its
# kiosk shell and no input method: it starts no programs of its own.
socket='tickora-e2e'
printf '[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n' >"$e2e_dir/weston.ini"
start_bg weston --config="$e2e_dir/weston.ini" --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 2>"$e2e_dir/weston.err"
weston=$!
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    e2e_running "$weston" || fail "Weston did not start"
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "Weston did not start within 10 s"

# The session as a Wayland desktop with XWayland sets it up.
export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM

start_tickora 2>"$config/x.err"
pid=$!
id=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel on the X display"
eval "$(xdotool getwindowgeometry --shell "$id")"
[[ "$X,$Y" == "150,150" ]] || fail "the Control Panel is at $X,$Y, not 150,150"
! grep -q 'Wayland' "$config/x.err" || fail "a warning about Wayland while running through X"
stop "$pid"

# No X display: natively on Wayland, with one warning, and nothing on the X server.
x_display=$DISPLAY
unset DISPLAY
start_tickora 2>"$config/native.err"
pid=$!
export DISPLAY=$x_display
for _ in $(seq 50); do
    [[ -s $config/native.err ]] && break
    sleep 0.1
done
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program did not run natively on Wayland"
[[ $(grep -c 'running natively on Wayland' "$config/native.err") -eq 1 ]] ||
    fail "no single warning about running natively"
grep 'running natively on Wayland' "$config/native.err" | grep -q 'position' ||
    fail "the warning does not name the window position"
! xdotool search --name 'Tickora' >/dev/null 2>&1 || fail "a window of the program on the X display"
stop "$pid"
echo "wayland e2e passed"
