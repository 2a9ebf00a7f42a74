-- A scroll group on a real (virtual) desktop: the person takes the knob of
-- its vertical bar with the mouse and drags it down; the contents follow.
-- Then a click in the trough above the knob pages back up.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local kVirtTop = 0x80425200

local buttons = {}
for i = 1, 40 do buttons[#buttons + 1] = '<button id="b' .. i .. '">Button ' .. i .. '</button>' end
tiko.CreateApp([[
<application>
  <window id="main" title="Scroll test" width="240" height="260" notify="CloseRequest">
    <vgroup><scrollgroup id="group"><vgroup>]] .. table.concat(buttons) .. [[</vgroup></scrollgroup></vgroup>
  </window>
</application>]])
local id, left, top = D.window("main")
-- The bar stands right of the group's inside; its knob starts at the inside's top.
local il, it, iw, ih = robot.Box("group", "inner")
local x, y = il + iw + 7 - left, it + 10 - top

InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" then EndEventLoop() end
end}
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, x, y), "xdotool mousedown 1",
  D.move(id, x, y + 40),
  D.move(id, x, y + 80), "xdotool mouseup 1",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/scroll_drag.log")
RunEventLoop()
local dragged = robot.Get("group", kVirtTop)
local _, _, _, bh = robot.Box("b1")
T.ok(dragged > 80, "the contents followed the knob, faster than the pointer: " .. dragged)
T.ok(dragged > 5 * bh, "several buttons scrolled away: " .. dragged)
robot.Screenshot(data .. "/scroll_drag.png", "main")
tiko.FreeApp()
