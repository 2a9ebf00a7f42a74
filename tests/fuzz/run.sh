#!/usr/bin/env bash
# Runs the description fuzzer: tests/fuzz/run.sh FUZZER WORK_CORPUS SECONDS
# New inputs go to WORK_CORPUS; the committed corpus seeds it. A crash, a leak or a hang
# ends the run with a non-zero status and leaves the input beside WORK_CORPUS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1 corpus=$2 seconds=$3
mkdir -p "$corpus"
cd "$(dirname "$corpus")"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=4096 -dict="$here/gui.dict" \
  -print_final_stats=1 "$corpus" "$here/corpus"
