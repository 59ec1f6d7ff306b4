# What scripts/play and scripts/test share. They source this file.
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

say() { printf '== %s\n' "$*"; }

play_packages() { sed '/^\[test\]/,$d' "$root/scripts/packages.txt" | grep '^[a-z0-9]'; }
all_packages() { grep '^[a-z0-9]' "$root/scripts/packages.txt"; }

# Installs those of the packages named on standard input that are not there yet.
install_missing() {
    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -vxFf <(echo "$installed"))
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        say "Installing: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        say "Installing through sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    else
        say "There is no sudo here. Run this as root first: apt-get install ${missing[*]}" >&2
        return 1
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
