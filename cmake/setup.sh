# Shared by ./play and ./check: installs what is missing and configures build/.
set -euo pipefail

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        [ -d build ] || echo "This is not Debian. Orvane needs the equivalents of: $*" >&2
        return
    fi
    local installed missing=() package as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $installed$'\n' == *"installed $package"$'\n'* && $installed$'\n' != *"-installed $package"$'\n'* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "Could not install these packages. Ask an administrator to run:" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

play_packages=$(sed '/^\[check\]/,$d' packages.txt | grep '^[a-z]')
all_packages=$(grep '^[a-z]' packages.txt)
