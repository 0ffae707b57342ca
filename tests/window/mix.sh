#!/usr/bin/env bash
# mix.sh GAME [SECONDS]: plays the real game by mouse and keys and listens to what it sends to the audio device.
source "$(dirname "$0")/desktop.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/mix.raw
second=176400

click() { xdotool mousemove $(($1 * 3 / 2)) $(($2 * 5 / 4)) click 1; }
has_played() { [ "$(stat -c %s "$SDL_DISKAUDIOFILE")" -ge "$1" ]; }
# listen NAME SECONDS: keeps what is played next, however long the machine takes over it.
listen() {
    local from=$(($(stat -c %s "$SDL_DISKAUDIOFILE") / 4 * 4))
    eventually has_played $((from + $2 * second))
    dd if="$SDL_DISKAUDIOFILE" of="$work/$1.raw" iflag=skip_bytes,count_bytes skip=$from count=$(($2 * second)) status=none
}
# level NAME STATISTIC: in whole dB; silence is -200.
level() {
    sox -r 44100 -c 2 -b 16 -e signed "$work/$1.raw" -n stats 2>&1 |
        awk -v name="$2" 'index($0, name) == 1 { print $4 == "-inf" ? -200 : int($4) }'
}
sounds() { listen now 1 && [ "$(level now 'RMS lev')" -gt -60 ]; }
is_silent() { listen now 1 && [ "$(level now 'Pk lev')" -eq -200 ]; }

"$1" >"$work/game.log" 2>&1 &
eventually window_is 1620x880
eventually sounds
click 210 553 # play
click 150 120 # Las Vegas
listen music 3

click 540 492 # continuous play
click 540 425 # the heaviest traffic
# The three parked aircraft, each with a runway button of its panel.
for clicks in "772 189 950 104" "696 144 950 205" "658 120 950 104"; do
    read -r x y buttonX buttonY <<<"$clicks"
    click "$x" "$y"
    click "$buttonX" "$buttonY"
    listen speech 3
done
for ((left = ${2:-0}; left > 0; left -= 3)); do
    click 716 312 # whoever holds short is cleared for take-off
    xdotool key w
    listen speech 3
done
cp "$SDL_DISKAUDIOFILE" "$work/all.raw"
echo "music $(level music 'RMS lev') dB, with speech $(level speech 'RMS lev') dB, highest peak $(level all 'Pk lev') dB"
[ "$(level music 'RMS lev')" -gt -45 ] || fail "there is no music"
[ "$(level all 'Pk lev')" -le -1 ] || fail "the mix clips"
[ -n "${2:-}" ] || [ "$(level speech 'RMS lev')" -ge $(($(level music 'RMS lev') + 6)) ] || fail "speech is not above the music"

click 928 691 # pause
eventually is_silent
click 928 691
eventually sounds
