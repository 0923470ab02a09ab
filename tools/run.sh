#!/usr/bin/env bash
# Sets up, builds and starts Stickwell. Usage: run.sh [FILE.SW]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: starting under a virtual X server (xvfb-run)." >&2
    exec xvfb-run -a "$root/build/stickwell" "$@"
fi
exec "$root/build/stickwell" "$@"
