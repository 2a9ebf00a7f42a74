#!/usr/bin/env bash
# Runs a command beside the screen reader orca, started on the accessibility
# bus (inside a11y_session.sh) with its debug output in a file whose name the
# command finds in KS_ORCA_LOG; what orca would speak is logged there as
# "SPEECH OUTPUT" lines. Orca reads and writes its settings in a home of its
# own that is thrown away afterwards. Exits 77 (the test is skipped) when orca
# is not installed or another orca runs for this user (orca allows one per
# user, and a person's own screen reader is never replaced); otherwise with the
# command's status.
#   xsession.sh a11y_session.sh orca_session.sh COMMAND [ARGS...]
set -u
if ! command -v orca >/dev/null 2>&1; then
  echo "SKIPPED: orca is not installed (scripts/setup.sh installs it)"
  exit 77
fi
another="SKIPPED: another orca runs for this user (one screen reader per user; it is left alone)"
if pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
  echo "$another"
  exit 77
fi
home=$(mktemp -d)
cleanup() {
  if [ -n "${reader:-}" ]; then
    # Asked to end, then ended when it has not within 5 seconds.
    kill "$reader" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$reader" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$reader" 2>/dev/null
    wait "$reader" 2>/dev/null
  fi
  rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/data/orca" "$home/cache" "$home/run"
# Read by orca as it loads its settings: no speech server (what would be spoken is logged all the same, and
# nothing waits for a sound device), and its debug log written line by line, so a line can be waited for.
cat >"$home/data/orca/orca-customizations.py" <<'END'
import orca.debug
import orca.settings
orca.settings.speechServerFactory = ""
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
END
chmod 700 "$home/run"
export KS_ORCA_LOG="$home/orca.log"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  XDG_RUNTIME_DIR="$home/run" orca --debug-file "$KS_ORCA_LOG" >"$home/orca.out" 2>&1 &
reader=$!
# Ready once it has announced itself (its first speech), within 60 seconds.
for _ in $(seq 600); do
  grep -q "SPEECH OUTPUT" "$KS_ORCA_LOG" 2>/dev/null && break
  if ! kill -0 "$reader" 2>/dev/null; then
    # One started between the check above and this one.
    if grep -q "Another screen reader process is already running" "$home/orca.out"; then
      echo "$another"
      exit 77
    fi
    echo "orca ended at its start: $(tail -n 5 "$home/orca.out" | tr '\n' ' ')" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q "SPEECH OUTPUT" "$KS_ORCA_LOG" 2>/dev/null; then
  echo "orca did not start within 60 seconds: $(tail -n 5 "$home/orca.out" | tr '\n' ' ')" >&2
  exit 1
fi
"$@"
status=$?
# The log is kept beside the test's data when asked for (KS_ORCA_KEEP=FILE), to see what orca said.
[ -n "${KS_ORCA_KEEP:-}" ] && cp "$KS_ORCA_LOG" "$KS_ORCA_KEEP"
exit "$status"
