#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox and a backlog of 20,000 appointments that have
# all come due: the announcement is on screen within the few seconds the helpers wait, with the
# beginning of the backlog in its title, and a SIGTERM then ends the program cleanly, every row
# saved as alerted.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

rows=20000
start_openbox
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# Listed already, and past their time: each is announced.
read -r yy mm dd <<<"$(date -d "$E2E_NOW" '+%y %-m %-d')"
awk -v y="$yy" -v m="$mm" -v d="$dd" -v n="$rows" 'BEGIN {
    for (i = 0; i < n; i++)
        printf "%s\t%s\t%s\t9\t00\tAM\tAppointment %d\tnote\t0\tTrue\tFalse\n", y, m, d, i
}' >"$config/tickoralog.txt"

start_tickora 2>"$config/run.err"
pid=$!
overlay=$(overlay_window) || fail "no announcement within the wait"
title=$(xdotool getwindowname "$overlay")
[[ $title == *"Appointment 0 at 9:00 AM"* ]] || fail "the wash shows: ${title:0:200}"
# What the wash shows, not the whole backlog.
((${#title} < 200000)) || fail "the wash's title holds ${#title} characters"
stop "$pid" "$config/run.err"

alerted=$(awk -F'\t' '$11 == "True"' "$config/tickoralog.txt" | wc -l)
[[ $alerted -eq $rows ]] || fail "$alerted of $rows rows saved as alerted"
echo "wash backlog e2e passed"
