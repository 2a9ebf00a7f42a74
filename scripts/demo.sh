#!/usr/bin/env bash
# The main job: set up, build, and run the demo scripts: the PDF plugin's tour
# and report, then the GUI example (on the desktop when there is a display,
# else driven by the robot, writing screenshots).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build
cd "$root/examples"
"$root/build/bin/kestrune" demo.lua
# Creates an illustrated report, renders its first page and reads it back.
"$root/build/bin/kestrune" report.lua "$root/build/report"
# The to-do example: a window on the desktop when there is one; else the robot uses it.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${KESTRUNE_HEADLESS:-}" ]; then
  echo "demo: the to-do example opens on your desktop; close its window or pick Project/Quit to end it"
  "$root/build/bin/kestrune" todo.lua
else
  echo "demo: no display; the robot uses the to-do example"
  "$root/build/bin/kestrune" todo_robot.lua "$root/build/todo"
fi
