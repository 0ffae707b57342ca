#!/usr/bin/env bash
# recordings.sh SOUNDS: no clip is silent, clipped or a copy of another; the airports' songs are as loud as each other,
# and the title song, played at half their volume where nobody speaks, 3 to 6 dB louder; the voices are as loud as
# each other.
set -euo pipefail
cd "$1"
fail() { echo "$*"; exit 1; }
stat() { sox "${@:2}" -n stats 2>&1 | awk -v name="$1" 'index($0, name) == 1 { print $4 }'; }
within() { awk -v most="$1" 'NR == 1 || $1 < low { low = $1 } NR == 1 || $1 > high { high = $1 }
                             END { print low " to " high " dB"; exit high - low > most }'; }

for clip in *.ogg; do
    awk -v peak="$(stat 'Pk lev' "$clip")" 'BEGIN { exit !(peak > -35 && peak < -0.5) }' || fail "$clip is silent or clips"
done
[ -z "$(md5sum ./*.ogg | cut -d ' ' -f 1 | sort | uniq -d)" ] || fail "two clips are the same"
for song in Song[3-9].ogg; do stat 'RMS lev' "$song"; done | within 2 || fail "the songs differ in loudness"
airports=$(for song in Song[3-9].ogg; do stat 'RMS lev' "$song"; done | awk '{ sum += $1 } END { print sum / NR }')
awk -v title="$(stat 'RMS lev' Song2.ogg)" -v airports="$airports" 'BEGIN { exit !(title - airports >= 3 && title - airports <= 6) }' ||
    fail "the title song is not 3 to 6 dB louder than the airports' songs"
for voice in 1 2 3; do stat 'RMS lev' $(ls v${voice}_*.ogg | grep -v cockpit); done | within 2 || fail "the voices differ"
for song in Song[3-8].ogg; do
    awk -v length_="$(soxi -D "$song")" 'BEGIN { exit length_ < 90 }' || fail "$song is shorter than 90 seconds"
done
