#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox, an X tray and no compositor, with an
# appointment due: the wash is opaque, in the colour it has over a white page, and carries its
# buttons although the tray shows the "▼"; the tray's menu, and the Calendar opened from it, are
# stacked above the wash, while the Control Panel that opened along with the announcement stays
# under it. A compositor that starts makes the wash translucent and takes its buttons away (the
# tray's menu answers); one that stops brings the opaque wash and its buttons back.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"
command -v trayer >/dev/null || fail "trayer is not installed (scripts/install-deps --test)"
command -v xcompmgr >/dev/null || fail "xcompmgr is not installed (scripts/install-deps --test)"

fail() { echo "FAIL: $*" >&2; cat "$config"/*.err >&2 2>/dev/null || true; exit 1; }

open_menu() {  # left-clicks the tray icon and waits for the menu
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    status_menu_window
}

buttons_shown() {  # waits until the wash's buttons are shown ($1 true) or not ($1 false)
    local thanks
    for _ in $(seq 50); do
        thanks=$(xdotool search --onlyvisible --name '^Thanks for the Reminder$' 2>/dev/null || true)
        [[ ($1 == true && -n $thanks) || ($1 == false && -z $thanks) ]] && return 0
        sleep 0.1
    done
    return 1
}

# A point of the wash that no text or button covers: at the top, under no window of its own.
spot=(5 40)
wash_colour() {  # waits until the spot shows the colour $1 ("red green blue"); prints what it shows
    local shown
    for _ in $(seq 50); do
        shown=$(screen_pixel "${spot[@]}")
        [[ $shown == "$1" ]] && break
        sleep 0.1
    done
    echo "$shown"
}

start_openbox
start_bg trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1
wait_managed panel || fail "openbox did not take the tray's panel"
printf '#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n' >"$config/tickora.txt"
appointment_today 9 00 AM DENTIST "Room 4" True False >"$config/tickoralog.txt"
start_tickora 2>"$config/run.err"
pid=$!
panel=$(window_of "Tickora Control Panel" "$pid") || fail "no Control Panel"
icon=$(docked_icon) || fail "the icon did not dock in the tray"
overlay=$(overlay_window) || fail "no announcement at start"

# Nothing blends the wash: it is drawn opaque, and answers with its own buttons.
opaque="252 245 187"
shown=$(wash_colour "$opaque")
[[ $shown == "$opaque" ]] || fail "without a compositor the wash shows $shown, not $opaque"
buttons_shown true || fail "without a compositor the wash has no buttons, though a tray is there"
is_above "$overlay" "$panel" || fail "the Control Panel is above the wash: $(stacking_order)"

# The tray's menu opens above the wash.
menu=$(open_menu) || fail "a click on the icon opened no menu"
is_above "$menu" "$overlay" || fail "the tray's menu opened under the wash: $(stacking_order)"
# Down four times is "  Show Calendar": the Calendar opens above the wash too.
xdotool key Down Down Down Down Return
calendar=$(window_of "Calendar" "$pid") || fail "no Calendar"
sleep 0.3
is_above "$calendar" "$overlay" || fail "the Calendar opened under the wash: $(stacking_order)"
xdotool windowfocus --sync "$calendar" key Escape
for _ in $(seq 30); do viewable "$calendar" || break; sleep 0.1; done
! viewable "$calendar" || fail "the Calendar did not close"
viewable "$overlay" || fail "the wash went away with the Calendar"

# A compositor comes: the wash is blended, and the tray's menu alone answers.
start_bg xcompmgr >/dev/null 2>&1
compositor=$!
buttons_shown false || fail "with a compositor and a tray the wash keeps its buttons"
translucent=$(screen_pixel "${spot[@]}")
[[ $translucent != "$opaque" ]] || fail "with a compositor the wash stays opaque"
# It goes: opaque again, with the buttons.
kill "$compositor"
wait "$compositor" 2>/dev/null || true
buttons_shown true || fail "the wash's buttons did not come back when the compositor went"
shown=$(wash_colour "$opaque")
[[ $shown == "$opaque" ]] || fail "after the compositor the wash shows $shown, not $opaque"

# And back, to see the blend: 40 % of the wash's yellow over what lies under it.
start_bg xcompmgr >/dev/null 2>&1
buttons_shown false || fail "the compositor's return left the buttons"
sleep 0.5
read -r r g b <<<"$(screen_pixel "${spot[@]}")"
menu=$(open_menu) || fail "a click on the icon opened no menu"
xdotool key Down Return
for _ in $(seq 30); do viewable "$overlay" || break; sleep 0.1; done
! viewable "$overlay" || fail "Thanks for the Reminder left the wash on the screen"
sleep 0.5
read -r ur ug ub <<<"$(screen_pixel "${spot[@]}")"
for c in "$r $ur 247" "$g $ug 230" "$b $ub 84"; do
    read -r seen under wash <<<"$c"
    expected=$(((4 * wash + 6 * under + 5) / 10))
    ((seen >= expected - 3 && seen <= expected + 3)) ||
        fail "with a compositor the wash shows $r $g $b over $ur $ug $ub"
done
stop "$pid" "$config/run.err"
echo "wash desktop e2e passed"
