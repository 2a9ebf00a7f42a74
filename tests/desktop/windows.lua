-- Windows on a real (virtual) desktop: activating a desktop window makes it
-- the active window (and the script hears of it), a resize by the window
-- manager lays the window out at its new size, and a sleeping window drops
-- the person's clicks until it wakes.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="one" title="Window one" notify="Activate;CloseRequest">
    <vgroup><button id="sleepy">Sleepy</button><listview id="list"><column><item>a</item></column></listview></vgroup>
  </window>
  <window id="two" title="Window two" notify="Activate;CloseRequest">
    <vgroup><text>Second</text></vgroup>
  </window>
</application>]])
local one = D.window("one")
local two = D.window("two")
-- The window alone sleeps (the layer's Sleep of a window, a nesting counter).
local WinSleep = 0x8042E7DB
robot.Set("one", WinSleep, 1)
local bx, by = D.at("one", "sleepy")
D.act({
  -- Two opened last and is the active window: one, two, one again.
  "xdotool windowactivate --sync " .. one,
  "xdotool windowactivate --sync " .. two,
  "xdotool windowactivate --sync " .. one,
  D.move(one, bx, by), "xdotool mousedown 1 mouseup 1", -- asleep: dropped
  "xdotool windowsize --sync " .. one .. " 420 300",
  "sleep 0.3",
  "wmctrl -i -c " .. two, -- the script wakes window one
  "sleep 0.3",
  -- A little aside: a synchronous move to where the pointer already is would wait for nothing.
  D.move(one, bx + 4, by), "xdotool mousedown 1 mouseup 1",
  "sleep 0.3",
  "wmctrl -i -c " .. one,
}, data .. "/windows.log")

local got, size = {}, nil
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute ~= "Activate" or msg.triggervalue == 1 then got[#got + 1] = msg.id .. " " .. msg.attribute end
  if msg.id == "two" and msg.attribute == "CloseRequest" then robot.Set("one", WinSleep, 0) end
  if msg.id == "one" and msg.attribute == "CloseRequest" then
    size = {robot.Box("one")}
    EndEventLoop()
  end
end}
RunEventLoop()
local seen = table.concat(got, ", ")
-- (Before them come the activations of the windows opening, as the window manager focuses each.)
local expected = "one Activate, two Activate, one Activate, two CloseRequest, sleepy Pressed, one CloseRequest"
T.eq(seen:sub(-#expected), expected, "activations, then the click heard only once the window woke: " .. seen)
local _, left, top, right, bottom = robot.Desktop("one")
T.eq(size[3] - left - right, 420, "the window's width after the resize")
T.eq(size[4] - top - bottom, 300, "the window's height after the resize")
tiko.FreeApp()
