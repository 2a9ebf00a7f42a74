-- A text field's edit menu on a real (virtual) desktop: the right button
-- opens it as a pop-up window under the pointer; Select All and then Copy,
-- each picked by a click on its row, put the field's text on the desktop's
-- clipboard, where another program (xclip) reads it.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Edit menu test" notify="CloseRequest">
    <vgroup><textentry id="a">hello world</textentry><button id="ok">OK</button></vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Where the rows stand in the menu's picture (its top left corner is at the pointer).
robot.Mouse("a", 4, 4, "rightdown")
robot.Mouse("a", 4, 4, "rightup")
CheckEvents()
local _, ml, mt = robot.Overlay("menu")
local rows = {}
for n = 1, 20 do
  local shown, l, t, w, h, title = robot.Overlay("menu", n)
  if shown == 0 or not title then break end
  rows[title] = {l - ml + w // 2, t - mt + h // 2}
end
robot.CloseMenu()
CheckEvents()
T.ok(rows["Select All"] and rows["Copy"], "the edit menu has Select All and Copy")

local clip = data .. "/desktop_edit_menu.clip"
os.remove(clip)
local x, y = D.at("main", "a", 0.3, 0.5)
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, x, y), "xdotool mousedown 3 mouseup 3",
  D.move(id, x + rows["Select All"][1], y + rows["Select All"][2]), "xdotool mousedown 1 mouseup 1",
  D.move(id, x, y), "xdotool mousedown 3 mouseup 3",
  D.move(id, x + rows["Copy"][1], y + rows["Copy"][2]), "xdotool mousedown 1 mouseup 1",
  "xclip -o -selection clipboard > " .. clip,
  "wmctrl -i -c " .. id,
}, data .. "/desktop_edit_menu.log")

InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" and msg.attribute == "CloseRequest" then EndEventLoop() end
end}
RunEventLoop()

local f = io.open(clip)
T.ok(f, "xclip read the clipboard")
local text = f:read("a")
f:close()
T.eq(text, "hello world", "Select All and Copy from the edit menu put the text on the desktop's clipboard")
tiko.FreeApp()
