#!/usr/bin/env bash
# Prints every speed and memory ratio beside its peer: bench/run.sh [FOLDER...]. Use an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages
pattern='*'
if (($#)); then
    for name in "$@"; do build release "bench_$name" >&2; done
    pattern="@($(IFS='|'; echo "$*"))"
else
    build release benchmarks >&2
fi

shopt -s extglob
status=0
for program in build/release/bench/bench_$pattern; do
    "$program" || status=1
done
exit $status
