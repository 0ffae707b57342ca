# Shared by the tests of the real window: a 1620 by 880 desktop of their own, with a window manager.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=none LC_ALL=C.UTF-8 PATH=$work:$PATH
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# The graphics driver is unloaded before the leak check, which then can't tell whose its memory was.
export ASAN_OPTIONS=detect_leaks=0

fail() { echo "FAILED: $*"; tail "$work"/*.log; exit 1; }

# eventually COMMAND...
eventually() {
    local deadline=$((SECONDS + 90))
    while ((SECONDS < deadline)); do
        if "$@" >/dev/null 2>&1; then return; fi
        sleep 0.1
    done
    fail "$*"
}

window_is() { xdotool getactivewindow getwindowgeometry | grep "Geometry: $1"; }

Xvfb -displayfd 3 -screen 0 1620x880x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
eventually test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
openbox --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
eventually test -e "$work/managed"
