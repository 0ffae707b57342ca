#!/usr/bin/env bash
# menu.sh BUILD: leaves a level for the menu, records a minute and a half of the title song there as the player hears
# it, and fails if it is quieter than -35 LUFS.
source "$(dirname "$0")/../../audio/common.sh"
build=$(realpath "$1")
printf '%s\n' "frames 40" "click play_button" "frames 10" "click kLASplayButton" "frames 10" "click menuButton" \
    "record $work/menu" "click YES, I QUIT!" "frames $((90 * 32))" | "$build/orvane-drive" > "$work/answers"
! grep '"ok":false' "$work/answers" || exit 1
grep -q ' Song2$' "$work/menu.log" || { echo "the menu played no title song"; exit 1; }
"$build/orvane-loudness" "$work/menu.raw" |
    awk '{ printf "the menu'\''s music: %.1f LUFS\n", $1; exit $1 < -35 }'
