#!/usr/bin/env bash
# Runs the fuzz targets that `make fuzz` has built, and fails if any of them finds something.
#
#   scripts/fuzz.sh seconds [target...]
#
# Each target has a folder in build/fuzz/runs for its corpus, which grows from run to run, its log and its
# findings. To see a finding again, and to see which functions a corpus reaches:
#
#   build/fuzz/bin/kelm2-fuzz --target=NAME FILE
#   build/fuzz/bin/kelm2-fuzz --target=NAME -runs=0 -print_coverage=1 build/fuzz/runs/NAME/corpus
set -euo pipefail
cd "$(dirname "$0")/.."

export seconds=$1 fuzzer=build/fuzz/bin/kelm2-fuzz UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=tests/fuzz/leaks.txt:print_suppressions=0
shift

fuzz() {
    local folder=build/fuzz/runs/$1
    mkdir -p "$folder/corpus"
    if ! "$fuzzer" --target="$1" --seeds="$folder/corpus" "$folder/corpus" -artifact_prefix="$folder/" \
        -max_total_time="$seconds" -timeout=30 -malloc_limit_mb=64 >"$folder/log" 2>&1; then
        echo "$1: FAILED, see $folder/log"
        return 1
    fi
    awk -v name="$1" '/^Done / { print name ": " $2 " inputs in " $5 " s, " edges " edges" }
                      $2 == "DONE" { edges = $4 }' "$folder/log"
}
export -f fuzz

if [ $# -gt 0 ]; then printf '%s\n' "$@"; else "$fuzzer" --list; fi |
    xargs -n 1 -P "${JOBS:-$(nproc)}" nice bash -c 'fuzz "$0"'
