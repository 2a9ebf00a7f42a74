#!/usr/bin/env bash
# Runs the picture loaders' fuzzer: tests/fuzz/image_run.sh FUZZER WORK_CORPUS SECONDS
# New inputs go to WORK_CORPUS; image_corpus/ (a small PNG and JPEG of each kind) seeds it. A crash, a leak or a
# hang ends the run with a non-zero status and leaves the input beside WORK_CORPUS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1 corpus=$2 seconds=$3
mkdir -p "$corpus"
cd "$(dirname "$corpus")"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=8192 -rss_limit_mb=4096 -print_final_stats=1 \
  "$corpus" "$here/image_corpus"
