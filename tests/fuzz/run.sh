#!/usr/bin/env bash
# Runs one of the fuzzers: tests/fuzz/run.sh FUZZER WORK_CORPUS SECONDS [more libFuzzer options]
# The fuzzer's name picks its seed corpus, dictionary and input size from the table below. New inputs
# go to WORK_CORPUS; the committed seeds start it. A crash, a leak or a hang ends the run with a
# non-zero status and leaves the input beside WORK_CORPUS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1 corpus=$2 seconds=$3
shift 3
case "$(basename "$fuzzer")" in
  gui_fuzz)   seeds=corpus       options=(-max_len=4096 -dict="$here/gui.dict") ;;
  html_fuzz)  seeds=html_corpus  options=(-max_len=16384 -dict="$here/html.dict") ;;
  image_fuzz) seeds=image_corpus options=(-max_len=8192 -rss_limit_mb=4096) ;;
  *) echo "run.sh: no such fuzzer: $fuzzer" >&2; exit 2 ;;
esac
mkdir -p "$corpus"
cd "$(dirname "$corpus")"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 "${options[@]}" -print_final_stats=1 "$@" \
  "$corpus" "$here/$seeds"
