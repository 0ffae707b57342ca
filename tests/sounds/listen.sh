#!/usr/bin/env bash
# listen.sh BUILD [SOUNDS]: plays two minutes of LAS VEGAS at its heaviest traffic on the autopilot, four
# times over, records what the player hears and the radio alone, and has a speech recogniser listen to every read-back
# in both. It prints for each voice the share of words recognised alone and in the mix, and the words it heard that
# were not said; then the loudness of the radio over all else while pilots speak, and the highest peak of the mix. It
# fails if a voice loses more than 5 points of its words in the mix.
# SOUNDS stands in for the game's recordings.
source "$(dirname "$0")/../../audio/common.sh"
source "$(dirname "$0")/recogniser.sh"
build=$(realpath "$1")
drive=$build/orvane-drive
if [ -n "${2:-}" ]; then # a copy of the driver that finds those recordings beside it
    mkdir -p "$work/game/share/orvane"
    ln -s "$build"/share/orvane/* "$work/game/share/orvane/"
    ln -sfn "$(realpath "$2")" "$work/game/share/orvane/sounds"
    cp "$drive" "$work/game/"
    drive=$work/game/orvane-drive
fi
raw=(-t raw -r 44100 -c 2 -b 16 -e signed)
i=0
for seed in 1 2 3 4; do
    printf '%s\n' "frames 40" "record $work/take" "click play_button" "frames 10" "click kLASplayButton" \
        "frames 10" "click CONTINUOUS PLAY" "click I Want Vorlix!" "autopilot on" "frames $((120 * 32))" |
        "$drive" --seed $seed > "$work/answers"
    ! grep '"ok":false' "$work/answers" || exit 1
    sox -m "${raw[@]}" -v 1 "$work/take.raw" "${raw[@]}" -v -1 "$work/take.radio.raw" "${raw[@]}" "$work/rest.raw"
    sox "${raw[@]}" "$work/take.raw" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }' >> "$work/peaks"
    # Each read-back, from its first word to its closing squelch.
    awk '$2 ~ /^v[1-3]_/ && $2 !~ /_cockpit$/ { if (!from) { from = $1; voice = substr($2, 2, 1); words = "" }
                                              words = words " " substr($2, 4) }
         $2 == "Gap" && from { print voice, from, $1, words; from = 0 }' "$work/take.log" > "$work/readbacks"
    while read -r voice from to clips; do
        words=""
        for name in $clips; do words+=" ${said[$name]}"; done
        echo "$voice ${words:1}" >> "$work/expected"
        from=$((from - 2205)) to=$((to + 13230))
        for take in take take.radio rest; do
            sox "${raw[@]}" "$work/$take.raw" "${raw[@]}" "$work/$take.$i.raw" trim "${from}s" "=${to}s"
            cat "$work/$take.$i.raw" >> "$work/$take.spoken.raw"
        done
        for take in take take.radio; do
            sox "${raw[@]}" "$work/$take.$i.raw" -t raw -r 16000 -c 1 -b 16 -e signed "$work/$take.$i.16k.raw"
            echo "$take.$i.16k" >> "$work/$take.list"
        done
        i=$((i + 1))
    done < "$work/readbacks"
done
recognise take.list
recognise take.radio.list

# words EXPECTED HEARD: the words of each read-back recognised in order, and those heard that were not said.
words() {
    paste -d '|' "$1" "$2" | awk -F '|' '
        { n = split($1, said, " "); voice = said[1]; m = split($2, heard, " ")
          for (a = 1; a <= n; ++a) for (b = 0; b <= m; ++b) best[a, b] = 0
          for (b = 0; b <= m; ++b) best[1, b] = 0
          for (a = 2; a <= n; ++a) for (b = 1; b <= m; ++b)
              best[a, b] = said[a] == heard[b] ? best[a - 1, b - 1] + 1 : \
                           (best[a - 1, b] > best[a, b - 1] ? best[a - 1, b] : best[a, b - 1])
          right[voice] += best[n, m]; all[voice] += n - 1; extra[voice] += m - best[n, m]; calls[voice]++ }
        END { for (v = 1; v <= 3; ++v) printf "%d %d %.0f%% %d ", v, calls[v], 100 * right[v] / all[v], extra[v] }'
}
alone=$(words "$work/expected" "$work/take.radio.list.heard")
mixed=$(words "$work/expected" "$work/take.list.heard")
read -r -a a <<< "$alone"
read -r -a m <<< "$mixed"
clear=true
for v in 0 1 2; do
    echo "voice ${a[4 * v]}: ${a[4 * v + 1]} read-backs, words recognised ${a[4 * v + 2]} alone (${a[4 * v + 3]} extra)," \
        "${m[4 * v + 2]} in the mix (${m[4 * v + 3]} extra)"
    ((${m[4 * v + 2]%\%} + 5 >= ${a[4 * v + 2]%\%})) || clear=false
done
"$build/orvane-loudness" "$work/take.radio.spoken.raw" "$work/rest.spoken.raw" |
    awk 'NR == 1 { radio = $1 } NR == 2 { printf "radio %.1f LUFS, all else %.1f LUFS: %.1f LU above\n", radio, $1, radio - $1 }'
sort -g "$work/peaks" | tail -1 | sed 's/^/highest peak /; s/$/ dB/'
$clear || { echo "speech is harder to make out in the mix than alone"; exit 1; }
