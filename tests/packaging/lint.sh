#!/usr/bin/env bash
# lint.sh BUILD: makes the Debian package as the README says, and has Debian's own checks find nothing in it.
set -euo pipefail
build=$1
out=$build/packaging/lint
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(echo "$out"/orvane_*.deb)

# Lintian says so when it runs as root, which is no finding.
findings=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges' || true)
dpkg-deb -x "$deb" "$out/root"
findings+=$(appstreamcli validate --pedantic --no-net "$out"/root/usr/share/metainfo/*.xml 2>&1 |
    grep -v '^✔ Validation was successful\.$' | grep . || true)
if [ -n "$findings" ]; then
    echo "$findings"
    exit 1
fi
size=$(dpkg-deb -f "$deb" Installed-Size)
echo "Installed-Size: $((size / 1024)) MiB"
[ "$size" -le $((60 * 1024)) ] || { echo "over 60 MiB" >&2; exit 1; }
