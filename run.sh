#!/usr/bin/env bash
# Builds the client and starts it, with the practice host beside it. Arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
build release programs

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "KORVA-VELMO is built, but it needs a display to run on, and DISPLAY is not set." >&2
    exit 1
fi

# When another copy already serves the port, this one says so and ends, and the client uses the other.
build/release/bin/korva-host &
host=$!
trap 'kill "$host" 2>/dev/null || true' EXIT

bus=()
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || bus=(dbus-run-session --)
"${bus[@]}" build/release/bin/korva "$@"
