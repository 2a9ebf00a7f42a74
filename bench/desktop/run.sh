#!/usr/bin/env bash
# Runs the click latency benchmark on a virtual X server with a window manager.
#   bench/desktop/run.sh [BUILD_DIR] [CLICKS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) # absolute: the script changes folder
cd "$root/bench/desktop"
"$root/tests/desktop/xsession.sh" "$build/bin/kestrune" latency.lua "${2:-200}"
