# Shared by the scripts that listen to read-backs: what each clip says, and a speech recogniser that knows only the
# radio's words. `recognise LIST` hears each raw 16 kHz recording that LIST names, in $work, into LIST.heard.
declare -A said
while read -r name words; do said[$name]=$words; done < <(grep '^[a-z]' "$(dirname "${BASH_SOURCE[0]}")/../../audio/voices/words.txt")

airlines=(bigjet starburst slamjet bluestar budget)
digits=(zero one two three four five six seven eight nine)
plain=(request_taxi on_the_pushback expedite_off going_around slow_down speed_up right_turn left_turn)
withRunway=(hold_short cross line_up cleared_for_takeoff cleared_immediate_takeoff will_land)
phrases=("${withRunway[@]}" "${plain[@]}")

oneOf() {
    local name choices=""
    for name in "$@"; do choices+=" | ${said[$name]}"; done
    echo "(${choices:3})"
}
cat > "$work/grammar" <<GRAMMAR
#JSGF V1.0;
grammar radio;
<digit> = $(oneOf "${digits[@]}");
public <call> = $(oneOf "${airlines[@]}") <digit> <digit> <digit>
    ($(oneOf "${plain[@]}") | $(oneOf "${withRunway[@]}") runway <digit> <digit> [left | right]);
GRAMMAR
model=/usr/share/pocketsphinx/model/en-us
{ grep -wFf <(printf '%s\n' ${said[*]}) $model/cmudict-en-us.dict | grep -v '^niner '; echo "niner N AY N ER"; } > "$work/dictionary"

recognise() {
    pocketsphinx_batch -adcin yes -cepdir "$work" -cepext .raw -ctl "$work/$1" -hmm $model/en-us -dict "$work/dictionary" \
        -jsgf "$work/grammar" -hyp "$work/$1.heard" -logfn "$work/$1.log"
    sed -i 's/ *(.*//' "$work/$1.heard"
}
