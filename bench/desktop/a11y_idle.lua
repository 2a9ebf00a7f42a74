-- The cost of the accessibility bus to a program that opens a window and
-- waits: the time from the process's start to its window on the desktop, and
-- the CPU time and the script's thread's wake-ups over ten quiet seconds.
-- Prints one line (with SECONDS 0 the start time alone); a11y.sh runs it with
-- and without the bus, in one run.
--   kestrune a11y_idle.lua LABEL [SECONDS]
Require("ferrolin")
local label, seconds = arg[1] or "run", tonumber(arg[2]) or 10

-- Seconds since the process started, from the kernel's clock ticks.
local function ticksPerSecond()
  local p = assert(io.popen("getconf CLK_TCK"))
  local n = tonumber(p:read("a"))
  p:close()
  return n
end
local hz = ticksPerSecond()
local function stat()
  local f = assert(io.open("/proc/self/stat"))
  local fields = {}
  for field in f:read("a"):match("%) (.*)$"):gmatch("%S+") do fields[#fields + 1] = field end
  f:close()
  return fields
end
local function sinceStart()
  local f = assert(io.open("/proc/uptime"))
  local up = tonumber(f:read("a"):match("^(%S+)"))
  f:close()
  return up - tonumber(stat()[20]) / hz -- starttime
end
local function cpu()
  local s = stat()
  return (tonumber(s[12]) + tonumber(s[13])) / hz -- utime, stime
end
local function wakes()
  local f = assert(io.open("/proc/self/status"))
  local n = tonumber(f:read("a"):match("voluntary_ctxt_switches:%s*(%d+)"))
  f:close()
  return n
end

tiko.CreateApp([[
<application>
  <window id="main" title="Idle" notify="CloseRequest">
    <vgroup><hgroup><label>Task:</label><textentry id="task"/></hgroup><button id="add">_Add</button></vgroup>
  </window>
</application>]])
CheckEvents()
local shown = sinceStart()
if seconds == 0 then
  print(string.format("%-28s start to window %4.0f ms", label, 1000 * shown))
  tiko.FreeApp()
  return
end
InstallEventHandler{Ferrolin = function() EndEventLoop() end}
-- A second for the bus's first exchanges, then the quiet time, then a close request.
os.execute(string.format("(sleep %d; wmctrl -c Idle) >/dev/null 2>&1 &", seconds + 1))
os.execute("sleep 1")
local cpu0, wakes0, t0 = cpu(), wakes(), sinceStart()
RunEventLoop()
local waited = sinceStart() - t0
print(string.format("%-28s start to window %4.0f ms   idle CPU %.3f s over %.1f s (%.2f %%)   %d wake-ups", label,
                    1000 * shown, cpu() - cpu0, waited, 100 * (cpu() - cpu0) / waited, wakes() - wakes0))
tiko.FreeApp()
