#!/usr/bin/env bash
# The main job: set up, build, and run the demo scripts: the PDF plugin's tour
# and report, the GUI example, and last the PDF viewer that puts both plugins
# together (each on the desktop when there is a display, else driven by the
# robot, writing screenshots).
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
# The PDF viewer, on the report just made: on the desktop, or driven by the robot.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${KESTRUNE_HEADLESS:-}" ]; then
  echo "demo: the PDF viewer opens the report on your desktop; close its window or pick File/Quit to end it"
  "$root/build/bin/kestrune" pdfview.lua "$root/build/report/report.pdf"
else
  echo "demo: no display; the robot uses the PDF viewer"
  "$root/build/bin/kestrune" pdfview_robot.lua "$root/build/pdfview" "$root/build/report/report.pdf=sales"
  echo "demo: the viewer's pictures are in $root/build/pdfview (pdfview_1_page1.png, pdfview_1_search.png, ...)"
fi
