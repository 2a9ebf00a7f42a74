#!/usr/bin/env bash
# Runs a command on a session bus of its own with the desktop's accessibility
# bus enabled (dbus-run-session; the bus's launcher is started by the session
# bus when first asked), for the accessibility tests. Exits 77 (the test is
# skipped) with a message when a piece is missing; otherwise with the
# command's status. Used inside xsession.sh:
#   xsession.sh a11y_session.sh COMMAND [ARGS...]
set -u
for tool in dbus-run-session dbus-send; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: the accessibility bus (at-spi2-core) is not installed (scripts/setup.sh installs it)"
  exit 77
fi
# The client: the system's Python, where Debian's python3-pyatspi goes (a python3 earlier on PATH may lack it).
KS_A11Y_PYTHON=
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import pyatspi' 2>/dev/null; then KS_A11Y_PYTHON=$python; break; fi
done
if [ -z "$KS_A11Y_PYTHON" ]; then
  echo "SKIPPED: python3-pyatspi is not installed (scripts/setup.sh installs it)"
  exit 77
fi
export KS_A11Y_PYTHON
if [ "${1:-}" != --inside ]; then
  exec dbus-run-session -- "$0" --inside "$@"
fi
shift
# Enabled as a screen reader's start would enable it; KS_A11Y_ENABLE=0 turns it off instead (the launcher's own
# default follows the desktop's settings, and is on where none are stored).
enable=true
[ "${KS_A11Y_ENABLE:-1}" = 0 ] && enable=false
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:$enable >/dev/null || {
  echo "the accessibility bus could not be set" >&2
  exit 1
}
"$@"
