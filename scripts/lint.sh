#!/usr/bin/env bash
# Checks the format of every C++ file and runs clang-tidy over the product's sources.
#
#   scripts/lint.sh [--fix-format] [folder or file...]
set -euo pipefail
cd "$(dirname "$0")/.."

format_mode=(--dry-run --Werror)
tidy=true
if [ "${1:-}" = --fix-format ]; then
    format_mode=(-i)
    tidy=false
    shift
fi

sources() {
    find "${@:-.}" -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort
}

sources "$@" | xargs -r clang-format "${format_mode[@]}"

if $tidy; then
    # clang-tidy counts the warnings it hid in system headers, even when told to be quiet.
    sources "$@" | sed -En '/^(platform|src|tools)\/.*\.cpp$/p' |
        xargs -r -n 1 -P "${JOBS:-$(nproc)}" clang-tidy --quiet -p build 2>&1 |
        sed -E '/^[0-9]+ warnings? generated\.$/d'
fi
echo "Lint: clean"
