-- A modal dialog on a real (virtual) desktop: while it runs, a click on the
-- sleeping main window's button reaches no callback; a click on the dialog's
-- button ends the run, and its number comes back from ShowModal.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Main window"><vgroup>
    <text>The main window sleeps while the dialog runs</text>
    <button id="mainbtn" notify="Pressed">Main button</button>
  </vgroup></window>
</application>]])
tiko.CreateDialog([[<dialog id="ask" title="Ask"><vgroup>
  <text>Keep the changes?</text>
  <hgroup><button id="yes" notify="Pressed">Yes</button><button id="no" notify="Pressed">No</button></hgroup>
</vgroup></dialog>]])

local pressed = {}
InstallEventHandler{Ferrolin = function(msg)
  pressed[#pressed + 1] = msg.id
  if msg.id == "yes" then tiko.DoMethod("ask", "EndModal", 7) end
end}

local main = D.window("main")
local bx, by = D.at("main", "mainbtn")
-- Where the dialog's button stands in the dialog: the dialog is opened once (through the widget layer) to be
-- laid out, and closed again before the run.
local yesX, yesY
do
  local kOpen = 0x80428AA0
  robot.Set("ask", kOpen, 1)
  CheckEvents()
  yesX, yesY = D.at("ask", "yes")
  robot.Set("ask", kOpen, 0)
  CheckEvents()
end
D.act({
  "dlg=$(xdotool search --sync --name '^Ask$' | head -n 1)",
  "xdotool windowactivate --sync " .. main .. " || true",
  D.move(main, bx, by),
  "xdotool click 1",
  "sleep 0.3",
  "xdotool windowactivate --sync $dlg",
  "xdotool mousemove --window $dlg " .. yesX + 1 .. " " .. yesY + 1, -- a step beside first (see D.move)
  "xdotool mousemove --sync --window $dlg " .. yesX .. " " .. yesY,
  "xdotool click 1",
}, data .. "/desktop_modal.log")
T.eq(tiko.DoMethod("ask", "ShowModal"), 7, "the dialog's button ended the run with its number")
T.eq(table.concat(pressed, ","), "yes", "the click on the sleeping main window reached no callback")
tiko.FreeApp()
