#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing. On a system other than Debian it names them
# and stops; set KELM2_SKIP_PACKAGES=1 once their equivalents are installed.
set -euo pipefail

[ -z "${KELM2_SKIP_PACKAGES:-}" ] || exit 0

mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "KELM2 needs these Debian packages, or this system's equivalents: ${missing[*]}" >&2
    echo "Install them, then run make again with KELM2_SKIP_PACKAGES=1." >&2
    exit 1
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
