#!/usr/bin/env bash
# Starts the real program under Xvfb over an unordered reminder file, ends it as the desktop
# would at logout, and checks that the file was written back in date and time order.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
# Year, month, day, hour, minute, AM/PM, what, note, prompt, announced, alerted.
row() { local IFS=$'\t'; echo "$*"; }
{
    row 99 12 31 11 59 PM "last" "" 0 True True
    row 30 1 1 12 00 PM "2030 noon" "" 0 True True
    row 30 1 1 12 00 AM "2030 midnight" "" 0 True True
    row 30 1 1 11 59 AM "2030 before noon" "" 0 True True
    row 07 3 1 1 00 AM "2007 zero" "" 0 True True
    row 7 3 1 1 00 AM "2007 plain" "" 0 True True
    row 05 6 1 9 30 AM "2005" "" 0 True True
} >"$config/tickoralog.txt"

start_tickora 2>"$config/run.err"
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || fail "tickora ended early: $(cat "$config/run.err")"
stop "$pid" "$config/run.err"

expected=$'2005\n2007 zero\n2007 plain\n2030 midnight\n2030 before noon\n2030 noon\nlast'
actual=$(cut -f7 "$config/tickoralog.txt")
[[ "$actual" == "$expected" ]] || fail "order written back:"$'\n'"$(cat "$config/tickoralog.txt")"
[[ $(awk -F'\t' 'NF != 11' "$config/tickoralog.txt" | wc -l) -eq 0 ]] || fail "a line without eleven cells"
echo "panel order e2e passed"
