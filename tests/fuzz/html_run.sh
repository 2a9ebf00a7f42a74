#!/usr/bin/env bash
# Runs the HTML page fuzzer: tests/fuzz/html_run.sh FUZZER WORK_CORPUS SECONDS [more libFuzzer options]
# New inputs go to WORK_CORPUS; html_corpus/ seeds it. A crash, a leak or a hang ends the run
# with a non-zero status and leaves the input beside WORK_CORPUS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1 corpus=$2 seconds=$3
shift 3
mkdir -p "$corpus"
cd "$(dirname "$corpus")"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=16384 -dict="$here/html.dict" \
  -print_final_stats=1 "$@" "$corpus" "$here/html_corpus"
