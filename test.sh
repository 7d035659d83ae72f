#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to CTest: ./test.sh -R Profile
# KORVA_PRESET=sanitize runs the same tests under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=${KORVA_PRESET:-release}
install_packages
build "$preset"
ctest --test-dir "build/$preset" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
