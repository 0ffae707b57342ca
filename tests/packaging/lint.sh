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
# A launcher need not have the games folder on its PATH, so the program is named by its whole path.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$out"/root/usr/share/applications/orvane.desktop)
if [[ $program != /* || ! -x $out/root$program ]]; then
    findings+="the desktop file's Exec=$program is not the package's program by its whole path"
fi
findings+=$(appstreamcli validate --pedantic --no-net "$out"/root/usr/share/metainfo/*.xml 2>&1 |
    grep -v '^✔ Validation was successful\.$' | grep . || true)
if [ -n "$findings" ]; then
    echo "$findings"
    exit 1
fi
size=$(dpkg-deb -f "$deb" Installed-Size)
echo "Installed-Size: $((size / 1024)) MiB"
[ "$size" -le $((60 * 1024)) ] || { echo "over 60 MiB" >&2; exit 1; }
