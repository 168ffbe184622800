#!/usr/bin/env bash
# Starts the real program under Xvfb with a session bus, an accessibility bus and a registry of
# its own (at-spi-bus-launcher, at-spi2-registryd) and reads the Control Panel as a screen
# reader does, over AT-SPI (lib/atspi_panel.py): each entry field is named by the label beside
# it, the two off-screen text areas by what they hold, and each list column by its heading or a
# name of its own, the two hidden flag columns too.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
launcher=/usr/libexec/at-spi-bus-launcher registry=/usr/libexec/at-spi2-registryd
[[ -x $launcher && -x $registry ]] ||
    fail "at-spi2-core is not installed (scripts/install-deps --test)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is not installed (scripts/install-deps --test)"

fail() {
    echo "FAIL: $*" >&2
    cat "$e2e_dir"/*.err "$config"/*.err >&2 2>/dev/null || true
    exit 1
}

start_session_bus
# The launcher and the registry are started here, and wait on their buses before anyone asks for
# them: asked first, a bus would start one of its own, which this script could not end. The
# launcher says accessibility is on, as on a desktop where a screen reader runs, so Qt offers
# the program's windows over AT-SPI.
start_bg "$launcher" --launch-immediately --a11y=1 2>"$e2e_dir/launcher.err"
owned() {  # true once the name $2 has an owner on the bus $1 (--session, --bus=ADDRESS)
    dbus-send "$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do owned --session org.a11y.Bus && break; sleep 0.1; done
owned --session org.a11y.Bus || fail "the accessibility bus did not start"
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
start_bg "$registry" 2>"$e2e_dir/registry.err"
for _ in $(seq 100); do owned --bus="$a11y_bus" org.a11y.atspi.Registry && break; sleep 0.1; done
owned --bus="$a11y_bus" org.a11y.atspi.Registry || fail "the registry did not start"

printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
printf '99\t3\t4\t5\t30\tPM\tDentist\tcard\t10\tFalse\tFalse\n' >"$config/tickoralog.txt"
start_tickora 2>"$config/run.err"
pid=$!
window_of "Tickora Control Panel" "$pid" >/dev/null || fail "no Control Panel"

/usr/bin/python3 "$e2e_lib/atspi_panel.py" >"$e2e_dir/told.out" 2>"$e2e_dir/reader.err" ||
    fail "AT-SPI could not be read"
# The list comes first in the window, then the fields and the areas in the order they were made.
expected=()
columns=(Yr Mth Day Hr Min AM/PM What Note "!" Announced Alerted)
for name in "${columns[@]}"; do expected+=("column $name"); done
for name in "${columns[@]}"; do expected+=("header $name"); done
for name in "Yr:" "Mth:" "Day:" "Hr:" "Min:" "AM/PM:" "!:" "What:" "Note:" \
    "Latest announcement" "Report being printed"; do expected+=("field $name"); done
told=$(<"$e2e_dir/told.out")
[[ $told == "$(printf '%s\n' "${expected[@]}")" ]] ||
    fail "a screen reader is told:"$'\n'"$told"

stop "$pid" "$config/run.err"
echo "screen reader e2e passed"
