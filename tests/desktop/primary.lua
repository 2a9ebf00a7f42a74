-- The primary selection on a real (virtual) desktop: text marked in the text
-- editor (Shift+End from the line's start) is the desktop's primary
-- selection, so a middle click in a text field pastes it there; another
-- program reads it too (xclip).
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

robot.SetAddOn("TextEditor.mcc", 1, 15, 48)
tiko.CreateApp([[
<application>
  <window id="main" title="Primary test" notify="CloseRequest">
    <vgroup>
      <texteditor id="ed" width="300" height="80"/>
      <textentry id="field"/>
    </vgroup>
  </window>
</application>]])
tiko.Set("ed", "Text", "marked in the editor")
local id = D.window("main")
local ex, ey = D.at("main", "ed", 0.1, 0.1)
local fx, fy = D.at("main", "field")
local held = data .. "/primary.txt"
os.remove(held)

D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, ex, ey), "xdotool mousedown 1 mouseup 1",
  "xdotool key ctrl+Home", "xdotool key shift+End",
  "xclip -o -selection primary > " .. held,
  D.move(id, fx, fy), "xdotool click 2",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/primary.log")
InstallEventHandler{Ferrolin = function(msg) if msg.id == "main" then EndEventLoop() end end}
RunEventLoop()

local f = assert(io.open(held))
T.eq(f:read("a"), "marked in the editor", "another program reads the editor's marked text")
f:close()
T.eq(tiko.Get("field", "Text"), "marked in the editor", "a middle click in the field pasted it")
tiko.FreeApp()
