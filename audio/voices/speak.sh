#!/usr/bin/env bash
# speak.sh VOICE OUT.ogg WORDS...: one clip of a pilot's voice, as it sounds over the radio.
source "$(dirname "$0")/../common.sh"
voice=$1 out=$2
shift 2

case $voice in
    1) speaker=rms pace=0.76 ;;
    2) speaker=slt pace=0.76 ;;
    3) speaker=awb pace=0.82 ;;
esac
# Cut by the times of the first and last phones: trimming by level would take the quiet consonants too.
read -r from to < <(flite -voice $speaker --setf duration_stretch=$pace -psdur -t "$*" -o "$work/said.wav" |
    awk -F '[: ]' '{ print $2, $((int(NF / 2) - 1) * 2) }')
# The radio's band, with a lift where the consonants carry over music and engines, and a light compression.
sox "$work/said.wav" "$work/radio.wav" trim "$from" "=$to" fade t 0.004 0 0.012 norm -6 \
    rate 44100 highpass 250 lowpass 3800 equalizer 2500 1q 3 compand 0.004,0.06 -60,-48,-40,-28,-20,-17,0,-9 0 -20 0.002
level "$work/radio.wav" "$work/level.wav" -19
# The next clip starts 170 ms before this one ends.
sox "$work/level.wav" "$work/clip.wav" pad 0.004 0.174
encode "$work/clip.wav" "$out"
