#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing. On a system other than Debian it names them
# and stops; set KELM2_SKIP_PACKAGES=1 once their equivalents are installed.
set -euo pipefail

[ -z "${KELM2_SKIP_PACKAGES:-}" ] || exit 0

mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")

is_installed() {
    [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

missing=()
for package in "${packages[@]}"; do
    is_installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "KELM2 needs these Debian packages, or this system's equivalents: ${missing[*]}" >&2
    echo "Install them, then run make again with KELM2_SKIP_PACKAGES=1." >&2
    exit 1
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

had_nginx=$(is_installed nginx && echo true || echo false)

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"

# Debian starts a web server when nginx is installed. The one test that needs it starts its own, on loopback.
if ! $had_nginx; then
    "${as_root[@]}" invoke-rc.d nginx stop || true
    "${as_root[@]}" update-rc.d nginx disable || true
fi
