#!/usr/bin/env bash
# Files and locks in odd states on the real program: a pipe or a link to a device in the lock
# file's place does not hold the start, a lock from another host stops it with its name, a
# reminder file of nothing but line ends starts an empty Control Panel, a Latin-1 reminder file
# keeps every character and is written back as UTF-8, and the temporary files of a killed save go,
# beside a link's target too, while the user's own files of like names stay.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

# The settings file is a link into another folder.
mkdir "$e2e_dir/synced"
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$e2e_dir/synced/settings.txt"
ln -s "$e2e_dir/synced/settings.txt" "$config/tickora.txt"
latin1=$'\t3\t1\t\t\t\tCaf\xe9\t\t\tFalse\tFalse'
printf '%s\n' "$latin1" >"$config/tickoralog.txt"
leftovers=("$config/.tickoralog.txt.save-k3X9qz" "$config/.tickora.txt.save-000001"
    "$e2e_dir/synced/.settings.txt.save-Ab12Cd")
mine=("$config/tickoralog.txt.1backup" "$config/tickoralog.txt.0ldcopy"
    "$config/tickoralog.txt.1234567" "$config/tickora.txt.0000001")
for f in "${leftovers[@]}" "${mine[@]}"; do echo x >"$f"; done

for kind in pipe device; do
    rm -f "$config/tickora.lock"
    if [[ $kind == pipe ]]; then mkfifo "$config/tickora.lock"; else ln -s /dev/zero "$config/tickora.lock"; fi
    start_tickora 2>"$config/$kind.err"
    pid=$!
    window_of "Tickora Control Panel" "$pid" >/dev/null ||
        fail "no Control Panel with a $kind as lock: $(cat "$config/$kind.err")"
    stop "$pid" "$config/$kind.err"
    grep -q "could not take its lock file $config/tickora.lock (Not a regular file)" "$config/$kind.err" ||
        fail "$kind: no reason given: $(cat "$config/$kind.err")"
done
[[ $(<"$config/tickoralog.txt") == $'\t3\t1\t\t\t\tCaf\xc3\xa9\t\t\tFalse\tFalse' ]] ||
    fail "the Latin-1 file was not written back as UTF-8: $(od -c "$config/tickoralog.txt" | head -3)"
for f in "${leftovers[@]}"; do [[ -e $f ]] || fail "$f went without the lock held"; done

# A lock from another host: no start, and the message names the host and the file.
rm -f "$config/tickora.lock"
printf '4242\nTickora\nfaraway\n' >"$config/tickora.lock"
start_tickora 2>"$config/host.err"
pid=$!
answer_message "$pid"
[[ $status -ne 0 ]] || fail "started over a lock of another host"
grep -qx "Tickora seems to be running on faraway with this configuration folder. If it is not, delete $config/tickora.lock." \
    "$config/host.err" || fail "host lock: $(cat "$config/host.err")"
rm "$config/tickora.lock"

# 200 MB of line ends: no row, no running out of memory. With the lock held, the leftover
# temporary files go.
head -c 200000000 /dev/zero | tr '\0' '\n' >"$config/tickoralog.txt"
start_tickora 2>"$config/empty.err"
pid=$!
window_of "Tickora Control Panel" "$pid" >/dev/null ||
    fail "no Control Panel over a file of line ends: $(cat "$config/empty.err")"
stop "$pid" "$config/empty.err"
for f in "${leftovers[@]}"; do [[ ! -e $f ]] || fail "the leftover $f stayed"; done
for f in "${mine[@]}"; do [[ -e $f ]] || fail "the user's own $f was removed"; done
[[ -L $config/tickora.txt ]] && grep -q '^#FirstLaunch False$' "$e2e_dir/synced/settings.txt" ||
    fail "the settings were not saved through the link"
echo "files e2e passed"
