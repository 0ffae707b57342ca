#!/usr/bin/env bash
# readbacks.sh SOUNDS VOICE: stitches read-backs at the game's own timing, over the cockpit noise, and has a speech
# recogniser listen to them. Nine in ten must come out whole.
source "$(dirname "$0")/../../audio/common.sh"
sounds=$1 voice=$2
source "$(dirname "$0")/recogniser.sh"
sides=(left right "")
for name in "${!said[@]}"; do sox "$sounds/v${voice}_$name.ogg" "$work/$name.wav" trim 0 -0.17; done

calls=42
for ((i = 0; i < calls; ++i)); do
    clips=("${airlines[i % 5]}" "${digits[i % 9 + 1]}" "${digits[i * 3 % 10]}" "${digits[(i * 7 + i / 10) % 10]}" "${phrases[i % 14]}")
    if ((i % 14 < 6)); then clips+=(runway "${digits[i % 4]}" "${digits[(i + 5) % 10]}" ${sides[i % 3]}); fi
    files=() words=""
    for name in "${clips[@]}"; do files+=("$work/$name.wav") words+=" ${said[$name]}"; done
    sox "${files[@]}" "$work/speech.wav" pad 0.05 0.3
    sox -m -v 1 "$work/speech.wav" -v 1 "$sounds/v${voice}_cockpit.ogg" -t raw -r 16000 -b 16 -e signed "$work/$i.raw" \
        trim 0 "$(soxi -D "$work/speech.wav")"
    echo "$i" >> "$work/calls"
    echo "${words:1}" >> "$work/expected"
done

recognise calls
paste -d '|' "$work/expected" "$work/calls.heard" | awk -F '|' '
    $1 == $2 { ++right; next }
    { print "said \"" $1 "\", heard \"" $2 "\"" }
    END { print right " of " NR " understood"; exit right * 10 < NR * 9 }'
