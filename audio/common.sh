# Shared by the recipes. They work in a scratch folder and give the same bytes every time.
set -euo pipefail
export SOX_OPTS="-R -V1" LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# level IN OUT DB: scales a recording to that RMS level.
level() {
    local now
    now=$(sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    sox "$1" -b 16 "$2" gain -l "$(awk "BEGIN { print $3 - $now }")"
}

# encode IN OUT
encode() {
    oggenc -Q -s 1 -q 4 -o "$2" "$1"
}
