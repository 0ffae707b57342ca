#!/usr/bin/env bash
# try-in-fresh-root.sh PACKAGE BASE OUT: installs the package with apt in a copy of a bare Debian 12 root (made in BASE
# by debootstrap the first time), then starts the game there on a desktop of its own, plays a little and listens.
# Its screenshots and logs go to OUT. Needs root, and takes minutes: it is no part of ./check.
set -euo pipefail
package=$(realpath "$1") base=$2 out=$3
mkdir -p "$out"
out=$(realpath "$out")

if [ ! -e "$base/etc/debian_version" ]; then
    command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap
    debootstrap --variant=minbase bookworm "$base" >"$out/debootstrap.log"
fi
root=$base.try
rm -rf "$root"
cp -a "$base" "$root"
cp "$package" "$root/tmp/orvane.deb"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
# Only once nothing of the root is mounted may it go, or the machine's own devices would go with it.
trap 'umount "$root/dev" "$root/proc" && rm -rf "$root"' EXIT

chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin bash -s <<'INSIDE' || status=$?
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# The package and its dependencies; then what this script needs to see and hear it, which the game does not.
apt-get install -y -qq --no-install-recommends /tmp/orvane.deb >/tmp/install.log
apt-get install -y -qq --no-install-recommends xvfb xauth xdotool openbox x11-apps netpbm sox >/tmp/tools.log

work=/tmp/try
mkdir -p $work
trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
export HOME=$work XDG_DATA_HOME=$work/data LC_ALL=C.UTF-8 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/mix.raw
fail() { echo "FAILED: $*"; tail $work/*.log; exit 1; }
eventually() {
    local deadline=$((SECONDS + 90))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$*"
        sleep 0.2
    done
}
shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$work/$1.png"; }
click() { xdotool mousemove $(($1 * 3 / 2)) $(($2 * 5 / 4)) click 1; sleep 1; }
# loudness SECONDS: of what was played last, in whole dB.
loudness() {
    tail -c $((176400 * $1)) $SDL_DISKAUDIOFILE >$work/last.raw
    sox -r 44100 -c 2 -b 16 -e signed $work/last.raw -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 == "-inf" ? -200 : int($4) }'
}

Xvfb -displayfd 3 -screen 0 1620x880x24 -nolisten tcp 3>$work/display >$work/xvfb.log 2>&1 &
eventually test -s $work/display
export DISPLAY=:$(cat $work/display)
openbox --startup "touch $work/managed" >$work/openbox.log 2>&1 &
eventually test -e $work/managed

/usr/games/orvane >$work/game.log 2>&1 &
game=$!
eventually xdotool search --name Orvane
sleep 8
shot intro
click 210 553 # play
click 150 120 # Las Vegas
sleep 2
shot level-begin
click 540 492 # continuous play
click 540 425 # the heaviest traffic
sleep 30
shot playing
click 772 189 # a parked aircraft
shot panel
click 950 104 # its first runway
sleep 5
shot cleared
echo "the last 5 s of sound: $(loudness 5) dB"
[ "$(loudness 5)" -gt -60 ] || fail "there is no sound"
kill -0 $game || fail "the game has ended"
grep -v '^$' $work/game.log || true
INSIDE
cp "$root"/tmp/*.log "$root"/tmp/try/*.png "$root"/tmp/try/*.log "$out"/ 2>/dev/null || true
exit "${status:-0}"
