#!/usr/bin/env bash
# The layer's big widgets against GTK 3's on one virtual X server, in one run:
# the tree, the text editor, the list, the PDF viewer (against evince) and
# the HTML view (against litehtml in a small GTK/cairo container). Every
# comparison runs ours and the peer alternately, each in a fresh process, for
# REPS rounds, and prints the medians, their ratio (ours / GTK's, lower is
# better) and the target. CPU figures are of the program and of the X server
# (GTK's frame clock would hide its work in wall time). Installs the
# development files of GTK 3 and litehtml, Xvfb, xdotool and evince when
# missing (for this benchmark only; the build and the tests never need them).
# Fails (non-zero) when either side fails, printing no ratio at all.
#   bench/gtk/compare.sh [BUILD_DIR] [REPS] [JOB...]
# JOB is any of tree, editor, list, viewer, html (all by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
reps=${2:-5}
shift $(($# > 2 ? 2 : $#))
jobs=("$@")
[ ${#jobs[@]} -gt 0 ] || jobs=(tree editor list viewer html)
here="$root/bench/gtk"
[ -x "$build/bin/kestrune" ] || { echo "compare.sh: no $build/bin/kestrune" >&2; exit 2; }

# The benchmark's own tools, installed only when missing.
missing=()
pkg-config --exists gtk+-3.0 || missing+=(libgtk-3-dev)
[ -e /usr/include/litehtml/litehtml.h ] || missing+=(liblitehtml-dev)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
[[ " ${jobs[*]} " != *" viewer "* ]] || command -v evince >/dev/null || missing+=(evince)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The GTK peer, rebuilt when a source is newer. It lives in a cache folder of its own for this checkout (the
# build measured is left as it is); it is built under another name and moved in place, so runs that start
# together never run a half-written program.
cache="${XDG_CACHE_HOME:-$HOME/.cache}/bench-gtk/$(printf '%s' "$here" | md5sum | cut -c1-12)"
peer="$cache/gtk_widgets_peer"
mkdir -p "$cache"
sources=("$here"/peer_*.cpp "$here/widgets_peer.cpp")
stale=0
[ -x "$peer" ] || stale=1
for s in "${sources[@]}" "$here/peer_common.h"; do [ "$s" -nt "$peer" ] && stale=1; done
if [ "$stale" -eq 1 ]; then
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -Wall -Wextra -o "$peer.$$" "${sources[@]}" $(pkg-config --cflags --libs gtk+-3.0) -llitehtml
  mv -f "$peer.$$" "$peer"
fi

work=$(mktemp -d)
xpid=
cleanup() {
  [ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# One X server for both sides; its process id lets each side read the server's CPU time.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "compare.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" BENCH_XPID=$xpid BENCH_CLK_TCK=$(getconf CLK_TCK) NO_AT_BRIDGE=1
# GTK 3 draws its widgets with cairo in memory; left alone it may also load the X server's GL driver (with
# Mesa's LLVM, about 50 MB resident) on some runs and not on others, which would make its resident size a toss.
export GDK_GL=disable

# The comparisons: job, run name, our side's command, GTK's side's command (words; @KS@ is our host, @PEER@ the GTK
# peer, @HERE@ this folder, @BUILD@ the build, @PDF@ the viewers' document, @HTML@ the HTML views' page).
runs=(
  "tree|tree1k|@KS@ @HERE@/tree.lua insert 10 100|@PEER@ tree-insert 10 100"
  "tree|tree10k|@KS@ @HERE@/tree.lua insert 100 100|@PEER@ tree-insert 100 100"
  "tree|treexml|@KS@ @HERE@/tree.lua description 100 100|@PEER@ tree-description 100 100"
  "editor|editor|@KS@ @HERE@/editor.lua 200 50|@PEER@ editor 200 50"
  "list|list|@KS@ @HERE@/list.lua 100000 50|@PEER@ list 100000 50"
  "viewer|viewer|@HERE@/viewer.sh ours @BUILD@ @PDF@ 50|@HERE@/viewer.sh evince @BUILD@ @PDF@ 50"
  "html|html|@KS@ @HERE@/html.lua @HTML@ 50|@PEER@ html @HTML@ 50"
)

# Runs one side once; its "key value" lines go to $work/RUN.SIDE.KEY, one value appended per round.
run_side() {
  local name=$1 side=$2 out="$work/$1.$2.out" status=0 words=()
  local command=${3//@KS@/$build/bin/kestrune}
  command=${command//@PEER@/$peer}
  command=${command//@HERE@/$here}
  command=${command//@BUILD@/$build}
  command=${command//@PDF@/$work/doc.pdf}
  command=${command//@HTML@/$work/page.html}
  read -r -a words <<<"$command"
  "${words[@]}" >"$out" 2>"$work/err" || status=$?
  if [ "$status" -ne 0 ] || [ ! -s "$out" ]; then
    echo "compare.sh: $side side of \"$name\" failed (status $status):" >&2
    cat "$work/err" "$out" >&2
    exit 1
  fi
  while read -r key value; do echo "$value" >>"$work/$name.$side.$key"; done <"$out"
}

# The viewers' document, made by the PDF plugin, and the HTML views' page.
if [[ " ${jobs[*]} " == *" viewer "* ]]; then
  "$build/bin/kestrune" "$here/make_pdf.lua" "$work/doc.pdf" 100
fi
if [[ " ${jobs[*]} " == *" html "* ]]; then
  "$build/bin/kestrune" "$here/make_html.lua" "$work/page.html" 204800
fi

for r in $(seq "$reps"); do
  for line in "${runs[@]}"; do
    IFS='|' read -r job name ours theirs <<<"$line"
    [[ " ${jobs[*]} " == *" $job "* ]] || continue
    if [ $((r % 2)) -eq 1 ]; then
      run_side "$name" ours "$ours"
      run_side "$name" gtk "$theirs"
    else
      run_side "$name" gtk "$theirs"
      run_side "$name" ours "$ours"
    fi
  done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The rows: job, run name, key, label, target (ours / GTK's at most this).
rows=(
  "tree|tree1k|fill_ms|tree 10x100: inserts to first frame, ms|-"
  "tree|tree10k|fill_ms|tree 100x100: inserts to first frame, ms|0.5"
  "tree|treexml|fill_ms|tree 100x100: description to first frame, ms|0.5"
  "tree|tree10k|rss_mb|tree 100x100: VmRSS after inserts, MB|1.0"
  "tree|treexml|rss_mb|tree 100x100: VmRSS after description, MB|1.0"
  "editor|editor|load_ms|editor 1.03 MB: load + first frame, ms|1.0"
  "editor|editor|type_cpu_ms|editor: a character typed, CPU ms|0.5"
  "editor|editor|scroll_cpu_ms|editor: a PageDown, CPU ms|1.0"
  "editor|editor|rss_mb|editor: VmRSS, MB|1.0"
  "list|list|fill_ms|list 100,000x3: fill + first frame, ms|1.0"
  "list|list|sort_ms|list: sort by a column, ms|1.0"
  "list|list|clear_ms|list: clear, ms|1.0"
  "list|list|pagedown_cpu_ms|list: a PageDown, CPU ms|1.0"
  "list|list|rss_fill_mb|list: VmRSS after the fill, MB|1.0"
  "list|list|rss_clear_mb|list: VmRSS after the clear, MB|1.0"
  "viewer|viewer|first_ms|viewer 100 pages vs evince: first page, ms|1.0"
  "viewer|viewer|step_cpu_ms|viewer: a page step, CPU ms|1.0"
  "html|html|first_ms|HTML view 200 KB: first frame, ms|1.0"
  "html|html|scroll_cpu_ms|HTML view: a PageDown, CPU ms|1.0"
  "html|html|rss_mb|HTML view: VmRSS, MB|1.0"
)

echo "medians of $reps alternating rounds; ratio = ours / GTK's (lower is better)"
printf '%-46s %11s %11s %7s %8s %s\n' "" "ours" "GTK" "ratio" "target" ""
for line in "${rows[@]}"; do
  IFS='|' read -r job name key label target <<<"$line"
  [[ " ${jobs[*]} " == *" $job "* ]] || continue
  for side in ours gtk; do
    [ -s "$work/$name.$side.$key" ] || { echo "compare.sh: the $side side of \"$name\" gave no $key" >&2; exit 1; }
  done
  a=$(median "$work/$name.ours.$key")
  b=$(median "$work/$name.gtk.$key")
  awk -v l="$label" -v a="$a" -v b="$b" -v t="$target" 'BEGIN {
    if (b <= 0) { printf "%-46s %11.2f %11.2f %7s %8s\n", l, a, b, "n/a", t; exit }
    r = a / b
    mark = (t == "-") ? "" : (r <= t ? "met" : "MISSED")
    printf "%-46s %11.2f %11.2f %7.2f %8s %s\n", l, a, b, r, (t == "-") ? "" : "<= " t, mark
  }'
done
# The tree's growth: 10x the entries should take at most 12x the time.
if [[ " ${jobs[*]} " == *" tree "* ]]; then
  awk -v a1="$(median "$work/tree1k.ours.fill_ms")" -v a10="$(median "$work/tree10k.ours.fill_ms")" \
    -v b1="$(median "$work/tree1k.gtk.fill_ms")" -v b10="$(median "$work/tree10k.gtk.fill_ms")" 'BEGIN {
    printf "%-46s %10.1fx %10.1fx %7s %8s %s\n", "tree: 10x the entries, growth of the fill", a10 / a1, b10 / b1, "",
           "<= 12x", (a10 / a1 <= 12) ? "met" : "MISSED"
  }'
fi
