#!/usr/bin/env bash
# Starts the real program under Xvfb with an appointment of today whose time has passed and a
# yearly event of today: the first tick lists both, the second alerts the appointment, and
# SIGTERM saves the flags and the settings.
set -euo pipefail
tickora=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config

yy=$(date +%y)
month=$(date +%-m)
day=$(date +%-d)
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# 12:00 AM is midnight, so the appointment has always come due.
printf '%s\t%s\t%s\t12\t00\tAM\tE2E appointment\tnote\t0\tFalse\tFalse\n' "$yy" "$month" "$day" \
    >"$config/tickoralog.txt"
printf '\t%s\t%s\t\t\t\tE2E birthday\t\t\tFalse\tFalse\n' "$month" "$day" >>"$config/tickoralog.txt"

xvfb-run -a -s "-screen 0 1360x768x24" bash -s "$tickora" "$config" <<'INNER'
set -euo pipefail
tickora=$1
config=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tickora" 2>"$config/tickora.err" &
pid=$!
for _ in $(seq 100); do
    xdotool search --name "^Tickora Control Panel\$" >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || fail "tickora ended early: $(cat "$config/tickora.err")"
    sleep 0.1
done
# The first tick runs at start-up, the second ten seconds later.
sleep 13
kill -0 "$pid" 2>/dev/null || fail "tickora ended early: $(cat "$config/tickora.err")"
kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "tickora did not end after SIGTERM"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "tickora exited with $status: $(tail -n 20 "$config/tickora.err")"
INNER

fail() { echo "FAIL: $*" >&2; exit 1; }
flags_of() {  # prints "Announced Alerted" of the row with that What
    awk -F'\t' -v what="$1" '$7 == what { print $10, $11 }' "$config/tickoralog.txt"
}
[[ $(flags_of "E2E appointment") == "True True" ]] ||
    fail "appointment flags: '$(flags_of "E2E appointment")'"
[[ $(flags_of "E2E birthday") == "True False" ]] || fail "birthday flags: '$(flags_of "E2E birthday")'"
mapfile -t settings <"$config/tickora.txt"
[[ ${#settings[@]} -eq 3 ]] || fail "settings file has ${#settings[@]} lines"
[[ ${settings[0]} == "#Window1Position "* ]] || fail "settings line 1: ${settings[0]}"
[[ ${settings[1]} == "#MyAutoMin False" ]] || fail "settings line 2: ${settings[1]}"
[[ ${settings[2]} == "#FirstLaunch False" ]] || fail "settings line 3: ${settings[2]}"
echo "engine e2e passed"
