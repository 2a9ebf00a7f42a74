#!/usr/bin/env bash
# The accessibility bus's cost, in one run: a11y_idle.lua's start-to-window
# time and idle CPU on a virtual X server with a window manager, for a build
# before the bridge (BASE_BUILD_DIR, optional), and for this build with no
# session bus, with the accessibility bus there but disabled, and enabled.
#   bench/desktop/a11y.sh [BUILD_DIR] [BASE_BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
base=${2:-}
seconds=${3:-10}
cd "$root/bench/desktop"
session="$root/tests/desktop/xsession.sh"
bus="$root/tests/desktop/a11y_session.sh"
if [ -n "$base" ]; then
  env -u DBUS_SESSION_BUS_ADDRESS "$session" "$(cd "$base" && pwd)/bin/kestrune" a11y_idle.lua "before, no bus" "$seconds"
fi
env -u DBUS_SESSION_BUS_ADDRESS "$session" "$build/bin/kestrune" a11y_idle.lua "no bus" "$seconds"
KS_A11Y_ENABLE=0 "$session" "$bus" "$build/bin/kestrune" a11y_idle.lua "bus there, disabled" "$seconds" 2>/dev/null
"$session" "$bus" "$build/bin/kestrune" a11y_idle.lua "bus enabled" "$seconds" 2>/dev/null
