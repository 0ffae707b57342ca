#!/usr/bin/env bash
# latency.sh GAME [PRESSES]: how long a press takes to be heard. With the music switched off it opens an aircraft's
# panel by a press of the mouse, and closes it again, whose click is then the first sound; a key goes the same way through
# the game. It watches the disk audio driver write the mix and times
# the press to the moment that the block holding the click's first sample is written; a real device plays that block
# about one block later, and the driver writes the file four blocks at a time. Prints the median and the spread in
# milliseconds.
source "$(dirname "$0")/desktop.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/mix.raw
click() { xdotool mousemove $(($1 * 3 / 2)) $(($2 * 5 / 4)) click 1 && sleep 0.5; }
size() { stat -c %s "$SDL_DISKAUDIOFILE"; }
grows() { local from; from=$(size) && sleep 0.2 && [ "$(size)" -gt "$from" ]; }

"$1" >"$work/game.log" 2>&1 &
eventually window_is 1620x880
eventually grows
click 210 553 # play
click 766 668 # settings
click 494 146 # music off
click 98 668  # back to the menu
click 150 120 # Las Vegas
click 540 492 # continuous play
click 540 425 # the heaviest traffic
sleep 3
for ((press = 0; press < ${2:-15}; ++press)); do
    click 300 560 # open ground, which closes the panel
    xdotool mousemove 1158 236 # a parked aircraft
    sleep 0.6
    from=$(($(size) / 4))
    # The real time at which each size of the file was reached, from before the press until well after it.
    while :; do echo "$(date +%s%N) $(size)"; done > "$work/written" &
    sleep 0.05
    start=$(date +%s%N)
    xdotool click --delay 0 1
    sleep 0.3
    kill $! && wait $! || true
    # The first sample after the press that is not silent.
    onset=$(dd if="$SDL_DISKAUDIOFILE" bs=4 skip="$from" count=44100 status=none |
        od -An -v -td2 -w4 | awk '{ if (($1 > 200 || $1 < -200) && !found) { print NR - 1; found = 1 } }')
    [ -n "$onset" ] || fail "the press made no sound"
    awk -v start="$start" -v byte=$(((from + onset + 1) * 4)) \
        '$1 > start && $2 >= byte { print ($1 - start) / 1e6; exit }' "$work/written" >> "$work/delays"
done
sort -g "$work/delays" | awk '{ all[NR] = $1 } END { printf "press to written click: median %.1f ms, from %.1f to %.1f ms, %d presses\n", all[int((NR + 1) / 2)], all[1], all[NR], NR }'
