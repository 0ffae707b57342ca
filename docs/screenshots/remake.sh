#!/usr/bin/env bash
# Remakes the screenshots with the game's own renderer. Run it after ./play or ./check.
set -euo pipefail
cd "$(dirname "$0")"

# shoot NAME SEED COMMAND...
shoot() {
    printf '%s\n' "${@:3}" "shot $1.png 1620 1056" | ../../build/orvane-drive --seed "$2" | (! grep '"ok":false')
    pngtopnm "$1.png" | pnmtojpeg --quality 86 --optimize > "$1.jpg"
    rm "$1.png"
}

# busy NAME SEED AIRFIELD FRAMES [COMMAND...]
busy() {
    shoot "$1" "$2" "click play_button" "click $3" "click CONTINUOUS PLAY" "click I Want Vorlix!" "autopilot on" \
        "frames $4" "move 0 0" "${@:5}"
}

shoot intro 1
shoot menu 1 "click play_button" "move 0 0"
busy honolulu 3 HONOLULU 4300
busy zurich 2 ZURICH 4000 "select 2"
busy anchorage 4 ANCHORAGE 3600
