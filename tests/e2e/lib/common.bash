# Shared by the end-to-end scripts: sourced, never run on its own.

# This file, for a script that runs an inner bash and sources it there too.
E2E_COMMON=$(realpath "${BASH_SOURCE[0]}")

fail() { echo "FAIL: $*" >&2; exit 1; }

use_temp_config() {  # a configuration folder of the test's own, in $config, removed at the end
    config=$(mktemp -d)
    trap 'rm -rf "$config"' EXIT
    export XDG_CONFIG_HOME=$config
}

under_xvfb() {  # runs the script on standard input under Xvfb with this file sourced and
               # $tickora and $config set from the two arguments
    local body
    body=$(cat)
    # shellcheck disable=SC2016 # expanded by the inner bash
    xvfb-run -a -s "-screen 0 1360x768x24" bash -c \
        'set -euo pipefail; source "$0"; tickora=$1; config=$2; eval "$3"' \
        "$E2E_COMMON" "$1" "$2" "$body"
}

window_of() {  # waits for a visible window of title $1 and prints its id; gives up early when
               # the process $2, if given, has ended
    local _ id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        [[ -n "${2:-}" ]] && ! kill -0 "$2" 2>/dev/null && return 1
        sleep 0.1
    done
    return 1
}

wait_gone() {  # waits for the process to end
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}

stop() {  # ends the program as the desktop would at logout
    kill -TERM "$1"
    wait_gone "$1" || fail "tickora did not end after SIGTERM"
}
