#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb) with a window
# manager (openbox, so a window can be asked to close as a person would ask
# it), and ends both afterwards. With KS_DESKTOP_NO_WM=1 no window manager
# runs: the windows are on their own, as on a bare X server. Exits 77 (the
# test is skipped) with a message when the server cannot start; otherwise
# with the command's status.
#   xsession.sh COMMAND [ARGS...]
set -u
for tool in Xvfb openbox xdotool wmctrl xwd convert compare xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number and writes it to descriptor 5.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "SKIPPED: Xvfb cannot start here: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
  exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY KESTRUNE_HEADLESS

if [ "${KS_DESKTOP_NO_WM:-0}" = 1 ]; then
  "$@"
  exit $?
fi
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.05
done
if ! wmctrl -m >/dev/null 2>&1; then
  echo "the window manager did not start: $(tail -n 3 "$work/openbox.log" | tr '\n' ' ')" >&2
  exit 1
fi

"$@"
