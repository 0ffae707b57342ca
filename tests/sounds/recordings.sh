#!/usr/bin/env bash
# recordings.sh SOUNDS: no clip is silent, clipped or a copy of another; songs are as loud as each other, as are voices.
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
for song in Song[2-9].ogg; do stat 'RMS lev' "$song"; done | within 2 || fail "the songs differ in loudness"
for voice in 1 2 3; do stat 'RMS lev' $(ls v${voice}_*.ogg | grep -v cockpit); done | within 2 || fail "the voices differ"
for song in Song[3-8].ogg; do
    awk -v length_="$(soxi -D "$song")" 'BEGIN { exit length_ < 90 }' || fail "$song is shorter than 90 seconds"
done
