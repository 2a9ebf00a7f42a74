#!/usr/bin/env bash
# The accessibility bus's cost, in one run: a11y_idle.lua's start-to-window
# time and idle CPU on a virtual X server with a window manager, for a build
# before the bridge (BASE_BUILD_DIR, optional), and for this build with no
# session bus, with the accessibility bus there but disabled, and enabled.
# Start times are the median of five runs of each case, taking turns.
#   bench/desktop/a11y.sh [BUILD_DIR] [BASE_BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
base=${2:-}
seconds=${3:-10}
cd "$root/bench/desktop"
session="$root/tests/desktop/xsession.sh"
bus="$root/tests/desktop/a11y_session.sh"
host="$build/bin/kestrune"
before=
[ -n "$base" ] && before="$(cd "$base" && pwd)/bin/kestrune"
# One run of a case: its label, then how long it stays idle (0: the start time alone).
run() {
  case "$1" in
    "before, no bus") env -u DBUS_SESSION_BUS_ADDRESS "$session" "$before" a11y_idle.lua "$1" "$2" ;;
    "no bus") env -u DBUS_SESSION_BUS_ADDRESS "$session" "$host" a11y_idle.lua "$1" "$2" ;;
    "bus there, disabled") KS_A11Y_ENABLE=0 "$session" "$bus" "$host" a11y_idle.lua "$1" "$2" ;;
    "bus enabled") "$session" "$bus" "$host" a11y_idle.lua "$1" "$2" ;;
  esac 2>/dev/null | grep 'start to window'
}
cases=("no bus" "bus there, disabled" "bus enabled")
[ -n "$before" ] && cases=("before, no bus" "${cases[@]}")
# The start times, the cases taking turns five times over; the median of each.
times=$(mktemp)
trap 'rm -f "$times"' EXIT
for _ in 1 2 3 4 5; do
  for c in "${cases[@]}"; do run "$c" 0 >>"$times" || true; done
done
for c in "${cases[@]}"; do
  all=$(grep -F "$c " "$times" | grep -v "before, $c" | awk '{print $(NF - 1)}' | sort -n)
  printf '%-28s start to window, median of %d: %s ms (%s)\n' "$c" "$(echo "$all" | grep -c .)" \
    "$(echo "$all" | sed -n 3p)" "$(echo $all)"
done
# The idle CPU, once each.
for c in "${cases[@]}"; do run "$c" "$seconds" || true; done
