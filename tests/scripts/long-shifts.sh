#!/usr/bin/env bash
# long-shifts.sh [HOURS] [JOBS] [SEED]: plays continuous shifts on the autopilot at every airport and traffic level,
# HOURS of game time each (12), JOBS at a time (6), and reports the movements and every lock. Exits 1 on a lock.
# A lock is half an hour without a movement while aircraft are in play, or an aircraft that stands on one spot for
# half an hour away from the gates and their queues.
set -euo pipefail
cd "$(dirname "$0")/../.."
hours=${1:-12} jobs=${2:-6} seed=${3:-1}
drive=${ORVANE_DRIVE:-build/orvane-drive}
airports=("LAS VEGAS" "SAN FRANCISCO" "NEW YORK JFK" "HONOLULU" "VANCOUVER" "ANCHORAGE"
          "HEATHROW" "SCHIPHOL" "ZURICH" "BARCELONA" "FUNCHAL" "DUBAI")
levels=("Go Easy On Me" "I Can Handle Traffic" "I Want Vorlix!")
hour=115200         # frames
sample=$((hour / 12))
still_samples=6     # half an hour
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

commands() {
    printf '%s\n' "click PLAY" "click $1" "click CONTINUOUS PLAY" "click $2" "click popup" "autopilot on"
    for ((i = 0; i < hours * 12; ++i)); do printf 'frames %d\nstate\n' $sample; done
}

# One line per sample: movements, aircraft in play, who gives way to whom, who waits for a gate, and where the others
# are that are not at a gate.
samples() {
    jq -r 'if .ok | not then "error\t\(.error)" elif .planesMoved then
        (.aircraft | map(. + {queued: (.gate == 0 and .speed == 0 and .flightPhase == "taxi_in")})) as $all
        | [.planesMoved, ($all | length),
           ([$all[] | select(.givingWayTo >= 0) | "\(.slot)>\(.givingWayTo)"] | join(" ")),
           ([$all[] | select(.queued) | .slot] | join(" ")),
           ([$all[] | select(.queued or .flightPhase == "loading" or .flightPhase == "request_taxi" | not)
             | "\(.slot)/\(.callsign)/\(.flightPhase)/\(.posX)/\(.posY)"] | join(" "))]
        | @tsv else empty end'
}

# Prints "airport<TAB>level<TAB>hours<TAB>movements<TAB>most in play<TAB>lock", stopping the shift at its first lock.
# A lock names the rings of aircraft that give way to each other, and those who give way to one that waits for a gate.
watch() {
    awk -F'\t' -v still="$still_samples" -v sample=$sample -v hour=$hour -v hours="$hours" -v airport="$1" \
        -v level="$2" '
        function causes(edges, queued,    n, i, pair, to, waits, from, seen, ring, found, step, at) {
            n = split(edges, pair, " ")
            for (i = 1; i <= n; ++i) { split(pair[i], at, ">"); to[at[1]] = at[2] }
            split(queued, at, " "); for (i in at) waits[at[i]] = 1
            for (from in to) {
                if (to[from] in waits) found = found " " from ">" to[from] "(queued)"
                ring = from; at[0] = from
                for (step = 0; step < 40 && (at[0] in to); ++step) {
                    at[0] = to[at[0]]
                    if (at[0] == from) break
                    ring = ring ">" at[0]
                }
                if (at[0] == from && step > 0 && !(ring in seen) && from == smallest(ring)) {
                    seen[ring] = 1; found = found " ring " ring
                }
            }
            return found == "" ? " none" : found
        }
        function smallest(ring,    part, n, i, least) {
            n = split(ring, part, ">"); least = part[1] + 0
            for (i = 2; i <= n; ++i) if (part[i] + 0 < least) least = part[i] + 0
            return least
        }
        $1 == "error" { lock = "error: " $2; exit }
        {
            frame += sample; moved = $1
            if (moved != last) { last = moved; since = 0 } else if ($2 > 0) ++since
            if ($2 > most) most = $2
            if (since >= still) {
                lock = sprintf("locked at %.2f h, %d in play:%s", (frame - since * sample) / hour, $2, causes($3, $4))
                exit
            }
            split($5, spots, " "); delete stood
            for (i in spots) {
                stood[spots[i]] = before[spots[i]] + 1
                if (stood[spots[i]] > still) {
                    split(spots[i], one, "/")
                    lock = sprintf("slot %d stood in %s since %.2f h:%s", one[1], one[3],
                                   (frame - still * sample) / hour, causes($3, $4))
                    exit
                }
            }
            delete before; for (spot in stood) before[spot] = stood[spot]
        }
        END {
            if (lock == "" && frame < hours * hour) lock = "the shift ended early"
            printf "%s\t%s\t%.2f\t%d\t%d\t%s\n", airport, level, frame / hour, moved, most, lock
        }'
}

shift_at() {
    local file
    file=$results/$(tr -c 'A-Za-z0-9\n' _ <<<"$1 $2")
    commands "$1" "$2" | "$drive" --seed "$seed" 2>/dev/null | samples | watch "$1" "$2" >"$file" || true
}

for airport in "${airports[@]}"; do
    for level in "${levels[@]}"; do
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
        shift_at "$airport" "$level" &
    done
done
wait

printf '%-14s %-21s %6s %9s %8s %7s  %s\n' AIRPORT TRAFFIC HOURS MOVEMENTS "PER HOUR" "AT MOST" LOCK
sort "$results"/* | awk -F'\t' '
    { printf "%-14s %-21s %6.2f %9d %8.1f %7d  %s\n", $1, $2, $3, $4, ($3 > 0 ? $4 / $3 : 0), $5, $6
      hours += $3; moved += $4; if ($6 != "") ++locks }
    END { printf "%d shifts, %.1f hours, %d movements (%.1f an hour), %d locked or cut short\n", NR, hours,
                 moved, (hours > 0 ? moved / hours : 0), locks
          exit (locks > 0) }'
