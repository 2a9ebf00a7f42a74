-- A script waiting for events with one window on the desktop sleeps: over
-- ten seconds of waiting the process uses well under 1 % of a core (a
-- polling loop would use it all). The window manager's close request ends
-- the wait.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Idle test" notify="CloseRequest">
    <vgroup><text>Waiting</text><slider id="level" min="0" max="10"/></vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Process CPU time (user and system) in clock ticks, from /proc.
local function cpuTicks()
  local f = assert(io.open("/proc/self/stat"))
  local stat = f:read("a")
  f:close()
  local fields = {}
  for field in stat:match("%) (.*)$"):gmatch("%S+") do fields[#fields + 1] = field end
  return tonumber(fields[12]) + tonumber(fields[13]) -- utime and stime
end
local p = assert(io.popen("getconf CLK_TCK"))
local ticksPerSecond = tonumber(p:read("a"))
p:close()

D.act({"sleep 10", "wmctrl -i -c " .. id}, data .. "/idle.log")
local closed = false
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" then
    closed = true
    EndEventLoop()
  end
end}
local before, started = cpuTicks(), Clock()
RunEventLoop()
local seconds = (cpuTicks() - before) / ticksPerSecond
local waited = Clock() - started
T.ok(closed, "the close request ended the wait")
T.ok(waited >= 10, "waited " .. waited .. " s")
print(string.format("CPU while waiting: %.3f s over %.1f s (%.2f %%)", seconds, waited, 100 * seconds / waited))
T.ok(seconds < 0.01 * waited, string.format("CPU while waiting %.3f s over %.1f s", seconds, waited))
tiko.FreeApp()
