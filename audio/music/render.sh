#!/usr/bin/env bash
# render.sh TUNE.abc SOUNDFONT OUT.ogg [title]: plays one tune and brings it to the loudness that the airports' songs
# share, or with `title` to that of the title song.
source "$(dirname "$0")/../common.sh"
tune=$1 soundfont=$2 out=$3 kind=${4:-airport}

# abc2midi reports success whatever it thinks of the tune.
abc2midi "$tune" -o "$work/tune.mid" >"$work/log" 2>&1
if grep -iE 'error|warning' "$work/log" >&2; then
    exit 1
fi

# An empty command file keeps the user's own settings out.
fluidsynth -niq -f /dev/null -r 44100 -g 0.4 -O float -T wav -F "$work/played.wav" \
    -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
    "$soundfont" "$work/tune.mid"

# Nothing makes way for the pilots, so the airports' songs keep out of their words: a wide dip where speech carries,
# and a level well under theirs. The title song plays only on the front end, where nobody speaks, and at half the
# volume of the others, so it keeps its middle and its level. The start stays where it is, and the end is cut only
# once the last notes have died away: the short songs are started again on the bar, over that tail.
if [ "$kind" = title ]; then
    speech_dip=() final=-23
else
    speech_dip=(equalizer 1800 0.6q -8) final=-27.5
fi
sox "$work/played.wav" "$work/shaped.wav" highpass 38 equalizer 2400 0.7q -3 "${speech_dip[@]}" norm -3 \
    reverse silence 1 0.01 -60d fade h 0.4 reverse
level "$work/shaped.wav" "$work/even.wav" -23

# Rounds off the few sharpest attacks, so that speech and engines keep their headroom.
sox "$work/even.wav" "$work/tamed.wav" compand 0.0001,0.08 3:-90,-90,-11,-11,0,-10 0 -90 0.001
level "$work/tamed.wav" "$work/song.wav" "$final"
encode "$work/song.wav" "$out"
