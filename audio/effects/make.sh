#!/usr/bin/env bash
# make.sh NAME OUT.ogg: synthesises one effect from its layers.
source "$(dirname "$0")/../common.sh"
name=$1 out=$2
layers=()

# layer GAIN SOX-EFFECTS...: adds a layer with its peak at that gain in dB.
layer() {
    local file=$work/layer${#layers[@]}.wav
    sox -r 44100 -c 1 -n -b 24 "$file" "${@:2}" norm "$1"
    layers+=(-v 0.4 "$file")
}

# bell START HZ SECONDS GAIN: a struck bar with two overtones.
bell() {
    layer "$4" synth "$3" sine "$2" fade l 0.002 "$3" "$3" pad "$1"
    layer $(($4 - 11)) synth 0.4 sine "$(awk "BEGIN { print $2 * 2 }")" fade l 0.002 0.4 0.4 pad "$1"
    layer $(($4 - 19)) synth 0.15 sine "$(awk "BEGIN { print $2 * 4.02 }")" fade l 0.001 0.15 0.15 pad "$1"
}

# horn START HZ SECONDS GAIN: a soft brass note.
horn() {
    layer "$4" synth "$3" sawtooth "$2" lowpass 1100 tremolo 5 12 fade t 0.04 "$3" 0.22 pad "$1"
}

# jet SECONDS SWELL WHINE-HZ ROAR-HZ RUMBLE-GAIN: rumble, roar, hiss and the whine of the fans, passing by.
jet() {
    local pass=(fade h "$2" "$1" "$(awk "BEGIN { print $1 - $2 - 0.1 }")")
    layer "$5" synth "$1" brownnoise highpass 35 lowpass 170 tremolo 9 25 "${pass[@]}"
    layer -2 synth "$1" pinknoise bandpass "$4" 0.6q flanger 1 3 0 60 0.14 "${pass[@]}"
    layer -17 synth "$1" whitenoise bandpass 4500 0.8q phaser 0.7 0.7 2 0.5 0.2 -s "${pass[@]}"
    layer -25 synth "$1" sine "$3" tremolo 23 30 "${pass[@]}"
    layer -33 synth "$1" sawtooth "$3" lowpass 5000 pitch -700 "${pass[@]}"
}

# propeller SECONDS SWELL BLADE-HZ OTHER-BLADE-HZ: two airscrews beating against each other.
propeller() {
    local pass=(fade h "$2" "$1" "$(awk "BEGIN { print $1 - $2 - 0.1 }")")
    layer -3 synth "$1" sawtooth "$3" lowpass 700 "${pass[@]}"
    layer -5 synth "$1" sawtooth "$4" lowpass 520 "${pass[@]}"
    layer -5 synth "$1" pinknoise bandpass 600 0.5q tremolo 21 75 "${pass[@]}"
    layer -30 synth "$1" sine 3100-2800 "${pass[@]}"
}

# cockpit HUM-HZ AIR-HZ: what an open microphone hears, beginning with the click of the key.
cockpit() {
    # The air is a gentle hump, not a peak: a peak in the speech band reads as a vowel and masks the real ones.
    layer -4 synth 7 pinknoise sinc 250-3800 equalizer "$2" 1q 3 fade 0.02 7 0.3
    layer -17 synth 7 sawtooth "$1" sinc 250-1800 tremolo 0.7 20 fade 0.02 7 0.3
    layer 0 synth 0.03 whitenoise sinc 600-3800 fade l 0 0.03 0.03
}

room=()
# Engines sound under the radio, which nothing lowers: they leave a hollow where the pilots' words carry.
engine=(equalizer 2000 0.7q -10 equalizer 700 1q -4)
case $name in
    Landing1) db=-34.5 room=("${engine[@]}"); jet 6.0 2.4 2500/1750 520 0 ;;
    Landing2) db=-37 room=("${engine[@]}"); jet 5.2 2.0 3400/2500 900 -6 ;;
    Landing3) db=-33.5 room=("${engine[@]}"); jet 6.6 2.8 2050/1400 380 0 ;;
    takeoff1) db=-33 room=("${engine[@]}"); jet 7.0 3.2 1300/2900 600 0 ;;
    takeoff2) db=-34.5 room=("${engine[@]}"); jet 6.0 2.6 1800/3900 1000 -4 ;;
    takeoff3) db=-32 room=("${engine[@]}"); jet 7.8 3.6 1000/2400 430 0 ;;
    # Its sweeps fall evenly: sox draws a falling exponential sweep of a sawtooth on one side of zero only.
    Prop_landing) db=-35 room=("${engine[@]}"); propeller 5.4 2.2 104-84 106-85 ;;
    Prop3) db=-31.5 room=("${engine[@]}"); propeller 6.4 2.8 78/118 79.5/120 ;;
    v1_cockpit) db=-52; cockpit 100 500 ;;
    v2_cockpit) db=-52; cockpit 133 1100 ;;
    v3_cockpit) db=-52; cockpit 80 750 ;;
    Gap) # the squelch as the key is let go, then quiet; kept above the vowels, which it would otherwise mimic
        db=-44
        layer 0 synth 0.07 whitenoise sinc 1500-3800 fade t 0.004 0.07 0.05 pad 0.03 0.4
        layer -8 synth 0.02 square 1150 lowpass 3000 fade l 0 0.02 0.02 pad 0.02 ;;
    Click)
        db=-38
        layer 0 synth 0.07 sine 900/420 fade l 0.001 0.07 0.07
        layer -7 synth 0.025 whitenoise bandpass 2800 1.2q fade l 0 0.025 0.025 ;;
    Points)
        db=-32 room=(pad 0 0.2 reverb 35 50 60)
        bell 0 784 1.0 -3; bell 0.09 1174.7 1.3 0 ;;
    Success)
        db=-25 room=(pad 0 0.6 reverb 45 50 80)
        bell 0 523.3 1.2 -3; bell 0.13 659.3 1.2 -3; bell 0.26 784 1.2 -3; bell 0.42 1046.5 2.6 0; bell 0.56 1568 2 -9
        for hz in 130.8 261.6 329.6 392; do horn 0.42 $hz 1.5 -15; done ;;
    Failure)
        db=-26 room=(pad 0 0.6 reverb 45 50 80)
        horn 0 311.1 0.42 -6; horn 0.38 293.7 0.42 -6; horn 0.76 261.6 1.5 -6
        horn 0 196 0.8 -10; horn 0.76 155.6 1.5 -10; horn 0.76 65.4 1.5 -8; bell 0.76 130.8 2 -4 ;;
    Crash)
        db=-23 room=(reverb 55 60 100)
        layer 0 synth 1.8 sine 95/26 overdrive 8 fade l 0.002 1.8 1.8
        layer -2 synth 0.5 whitenoise lowpass 5000 overdrive 14 fade l 0.001 0.5 0.5
        layer 0 synth 3.6 brownnoise highpass 30 lowpass 420 tremolo 13 45 fade t 0.01 3.6 3.3
        layer -5 synth 2.4 pinknoise lowpass 1800 overdrive 10 fade l 0.005 2.4 2.3 pad 0.16
        for debris in "0.35 1900" "0.6 3100" "0.82 1400" "1.15 2500" "1.5 3700"; do
            set -- $debris
            layer -15 synth 0.4 whitenoise bandpass "$2" 14q fade l 0.001 0.4 0.4 pad "$1"
        done ;;
    *) echo "there is no recipe for $name" >&2; exit 1 ;;
esac

sox -m "${layers[@]}" "$work/mix.wav" "${room[@]}"
level "$work/mix.wav" "$work/level.wav" $db
encode "$work/level.wav" "$out"
