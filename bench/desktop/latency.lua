-- Latency of a click on a desktop window: from xdotool's click (a person's
-- click, through the X server, the desktop presenter, the host's wait and
-- the event queue) to the script's callback, against the same click queued
-- through the robot, in one run. Prints the median and 95th percentile of
-- each and their ratio. Needs a display with a window manager (run.sh makes
-- a virtual one).
--   kestrune latency.lua [CLICKS]
Require("ferrolin")
Require("robot")
local clicks = tonumber(arg[1]) or 200

tiko.CreateApp([[
<application>
  <window id="main" title="Latency"><vgroup><button id="heard">Click me</button></vgroup></window>
</application>]])
CheckEvents()
local id, left, top = robot.Desktop("main")
assert(id ~= 0, "the window is not on a desktop (no display?)")

local heardAt
InstallEventHandler{Ferrolin = function(msg) if msg.id == "heard" then heardAt = Clock() end end}

-- One click after another: the click, then the wait until its callback ran.
local function measure(click)
  local times = {}
  for i = 1, clicks do
    heardAt = nil
    local started = click()
    while not heardAt do WaitEvent() end
    times[i] = (heardAt - started) * 1000
  end
  table.sort(times)
  return times[(#times + 1) // 2], times[math.ceil(#times * 0.95)]
end

local pointer = assert(io.popen("xdotool -", "w"))
local l, t, w, h = robot.Box("heard")
pointer:write(string.format("windowactivate --sync %d\nmousemove --window %d %d %d\n", id, id,
  l + w // 2 - left, t + h // 2 - top))
pointer:flush()
CheckEvents()
local desktopMedian, desktop95 = measure(function()
  -- A press and a release: xdotool's own "click" holds the button down for a
  -- fixed while, which would be measured too.
  pointer:write("mousedown 1\nmouseup 1\n")
  pointer:flush()
  return Clock()
end)
pointer:close()
local robotMedian, robot95 = measure(function()
  robot.Click("heard")
  return Clock()
end)
print(string.format("clicks: %d each", clicks))
print(string.format("desktop (xdotool) click to callback: median %.3f ms, 95th percentile %.3f ms", desktopMedian, desktop95))
print(string.format("robot click to callback:            median %.3f ms, 95th percentile %.3f ms", robotMedian, robot95))
print(string.format("ratio desktop / robot: median %.1f, 95th percentile %.1f", desktopMedian / robotMedian,
  desktop95 / robot95))
tiko.FreeApp()
