# Removes a test's temporary folder: bash remove_folder.bash FOLDER. Run by each end-to-end
# script as it ends and by ctest after the run. libfaketime keeps two files in /dev/shm for each
# program it runs (named by its process id) and removes them when the program exits; one killed
# outright (past a timeout) leaves them behind, and a later program given the same id would fail
# on them. So for every id listed in a faketime-pids file below the folder whose process is gone,
# they are removed first.
set -euo pipefail
folder=$1
shopt -s nullglob globstar
for list in "$folder"/**/faketime-pids; do
    while read -r pid; do
        state=$(ps -o stat= -p "$pid" || true)
        [[ -n $state && $state != Z* ]] && continue  # still running, or the id is in use again
        rm -f "/dev/shm/faketime_shm_$pid" "/dev/shm/sem.faketime_sem_$pid"
    done <"$list"
done
rm -rf "$folder"
