#!/usr/bin/env bash
# Fuzzes under ASan and UBSan: fuzz/run.sh [SECONDS [TARGET...]], by default every target for ten minutes.
# A target is a folder here. Logs and finds land in build/fuzz/work; a find belongs in the target's corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || targets=($(ls -d fuzz/*/corpus | cut -d/ -f2))

install_packages
for target in "${targets[@]}"; do
    build fuzz "fuzz_$target"
done

fuzz() {
    local work=build/fuzz/work/$2
    mkdir -p "$work/corpus"
    "build/fuzz/fuzz/fuzz_$2" -max_total_time="$1" -timeout=20 -artifact_prefix="$work/" \
        "$work/corpus" "fuzz/$2/corpus" >"$work/log" 2>&1 || { echo "$2: FAILED, see $work/log"; return 1; }
    echo "$2: $(grep '^Done' "$work/log")"
}
export -f fuzz
printf '%s\n' "${targets[@]}" | xargs -n 1 -P "$(nproc)" bash -c 'fuzz "$@"' _ "$seconds"
