-- A balance on a real (virtual) desktop: the person presses the handle
-- between two lists with the mouse and drags it right; the left list grows
-- by what the pointer moved, the right one gives it up, the button beside
-- them keeps its width.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Balance test" width="500" height="240" notify="CloseRequest">
    <hgroup>
      <listview id="left" weight="30"><column title="Left"><item>one</item></column></listview>
      <balance id="split"/>
      <listview id="right" weight="70"><column title="Right"><item>two</item></column></listview>
      <button id="other">Other</button>
    </hgroup>
  </window>
</application>]])
local id = D.window("main")
local function width(name)
  local _, _, w = robot.Box(name)
  return w
end
local left, right, other = width("left"), width("right"), width("other")
local x, y = D.at("main", "split")

InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" then EndEventLoop() end
end}
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, x, y), "xdotool mousedown 1",
  D.move(id, x + 30, y),
  D.move(id, x + 60, y), "xdotool mouseup 1",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/balance.log")
RunEventLoop()
T.ok(math.abs(width("left") - (left + 60)) <= 1, "the left list grew by the drag: " .. left .. " -> " .. width("left"))
T.eq(width("left") + width("right"), left + right, "the right list gave up what the left one took")
T.eq(width("other"), other, "the button kept its width")
tiko.FreeApp()
