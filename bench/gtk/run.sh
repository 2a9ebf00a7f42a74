#!/usr/bin/env bash
# CreateApp and the first frame on a virtual X server against GtkBuilder
# building and showing the same window, for 100, 1,000 and 5,000 widgets, in
# one run. Installs GTK 3's development files (for the peer only) when they
# are missing; the build and the tests never need them.
#   bench/gtk/run.sh [BUILD_DIR] [REPS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
reps=${2:-5}
here="$root/bench/gtk"

if ! pkg-config --exists gtk+-3.0; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq libgtk-3-dev xvfb xauth >/dev/null
fi
peer="$build/bench/gtk_peer"
mkdir -p "$(dirname "$peer")"
if [ ! -x "$peer" ] || [ "$here/gtk_peer.cpp" -nt "$peer" ]; then
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -Wall -Wextra -o "$peer" "$here/gtk_peer.cpp" $(pkg-config --cflags --libs gtk+-3.0)
fi

# Both sides in one session of the same virtual X server.
xvfb-run -a -s "-screen 0 1920x1200x24" bash -s "$build" "$peer" "$here" "$reps" <<'INNER'
build=$1 peer=$2 here=$3 reps=$4
printf '%-14s %12s %12s %8s\n' "widgets" "layer ms" "GTK ms" "ratio"
for n in 100 1000 5000; do
  ours=$("$build/bin/kestrune" "$here/first_frame.lua" "$n" "$reps")
  theirs=$(NO_AT_BRIDGE=1 "$peer" "$n" "$reps")
  awk -v n="$n" -v a="$ours" -v b="$theirs" 'BEGIN { printf "%-14s %12.2f %12.2f %8.2f\n", n, a, b, a / b }'
done
INNER
