#!/usr/bin/env bash
# input.sh PROBE: clicks and types into a real window, full screen and not, and ends it with a signal.
source "$(dirname "$0")/desktop.sh"
probe=$1
said() { eventually grep -qxF "$1" "$work/probe.log"; }
printf '#!/bin/sh\necho "opened $1"\n' > "$work/xdg-open"
chmod +x "$work/xdg-open"

DISPLAY= "$probe" >"$work/blind.log" 2>&1 && fail "it ran without a display"
[[ $(cat "$work/blind.log") == "Probe: there is no display"* ]] || fail "it did not say what was missing"

"$probe" >"$work/probe.log" 2>&1 &
running=$!
said "name none"
eventually window_is 1620x880
xdotool key q KP_Begin mousemove 1500 800 click 1
said "key 81"
said "key 101"
said "release 1000 640"

xdotool mousemove 750 400 click 1
said "click"
said 'opened http://example.invalid/a b;$(c)'
eventually window_is 1080x704
xdotool type --delay 150 "Zoë &x"
xdotool key BackSpace Return
said "typed Zoë &"

kill -TERM $running
wait $running || fail "SIGTERM did not end it cleanly"
"$probe" >"$work/probe.log" 2>&1 &
said "name Zoë &"
