#!/usr/bin/env bash
# One PDF viewer measured from outside, the same way for both: the example
# viewer (examples/pdfview.lua) or evince, started on FILE on the X server of
# DISPLAY. The first page: from the start until the program (with its child
# processes) last used CPU before resting. A page step: the next-page key sent
# by xdotool, then waiting for the program and the X server to rest; the CPU
# of the program, its children and the X server (BENCH_XPID) over STEPS steps.
# Prints "key value" lines as the other comparisons do.
#   viewer.sh ours|evince BUILD_DIR FILE [STEPS]
set -euo pipefail
side=$1 build=$2 file=$3 steps=${4:-50}
root=$(cd "$(dirname "$0")/../.." && pwd)
hz=$(getconf CLK_TCK)

case "$side" in
ours) cmd=("$build/bin/kestrune" "$root/examples/pdfview.lua" "$file") key=Next ;;
evince) cmd=(evince "$file") key=ctrl+Next ;;
*) echo "viewer.sh: ours or evince" >&2; exit 2 ;;
esac

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The process and its descendants.
tree_pids() {
  local pid
  for pid in "$@"; do
    echo "$pid"
    # shellcheck disable=SC2046
    tree_pids $(cat /proc/"$pid"/task/*/children 2>/dev/null)
  done
}

# Clock ticks of utime + stime of the processes named.
ticks() {
  local pid total=0 fields
  for pid in "$@"; do
    fields=$(sed 's/.*) //' /proc/"$pid"/stat 2>/dev/null) || continue
    # shellcheck disable=SC2086
    set -- $fields
    total=$((total + ${12} + ${13}))
  done
  echo "$total"
}

alive() { kill -0 "$pid" 2>/dev/null || { echo "viewer.sh: $side ended early" >&2; exit 1; }; }

# Waits until the program, its children and the X server have used no CPU for
# 200 ms; echoes the time (ms) their CPU last moved.
rest() {
  local last moved quiet=0 t
  last=$(ticks $(tree_pids "$pid") "$BENCH_XPID")
  moved=$(now_ms)
  while [ "$quiet" -lt 10 ]; do
    sleep 0.02
    alive
    t=$(ticks $(tree_pids "$pid") "$BENCH_XPID")
    if [ "$t" = "$last" ]; then
      quiet=$((quiet + 1))
    else
      quiet=0 last=$t moved=$(now_ms)
    fi
    [ $(($(now_ms) - start)) -lt 120000 ] || { echo "viewer.sh: $side never rested" >&2; exit 1; }
  done
  echo "$moved"
}

start=$(now_ms)
"${cmd[@]}" >/dev/null 2>"${TMPDIR:-/tmp}/viewer.$side.$$.err" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "${TMPDIR:-/tmp}/viewer.$side.$$.err"' EXIT
window=
for _ in $(seq 600); do
  alive
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1) || true
  [ -z "$window" ] || break
  sleep 0.02
done
[ -n "$window" ] || { echo "viewer.sh: $side showed no window" >&2; exit 1; }
shown=$(rest)
echo "first_ms $((shown - start))"

xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
rest >/dev/null
before=$(ticks $(tree_pids "$pid") "$BENCH_XPID")
for _ in $(seq "$steps"); do
  xdotool key "$key"
  start=$(now_ms)
  rest >/dev/null
done
after=$(ticks $(tree_pids "$pid") "$BENCH_XPID")
alive
[ "$after" -gt "$before" ] || { echo "viewer.sh: $side used no CPU for $steps page steps" >&2; exit 1; }
awk -v t=$((after - before)) -v hz="$hz" -v n="$steps" 'BEGIN { printf "step_cpu_ms %.3f\n", t * 1000 / hz / n }'
