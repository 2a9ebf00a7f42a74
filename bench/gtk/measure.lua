-- What the comparison scripts beside it share: the window shown on the
-- desktop and its frames handed to the X server, CPU time of this process
-- and of the X server, resident size, and the figures printed as "key
-- value" lines for compare.sh.
Require("ferrolin")
Require("robot")
local M = {}

local xpid = os.getenv("BENCH_XPID")
local hz = tonumber(os.getenv("BENCH_CLK_TCK")) or 100

-- utime + stime of a process in milliseconds (fields 14 and 15 of its stat line).
local function cpuOf(pid)
  local f = io.open("/proc/" .. pid .. "/stat")
  if not f then return 0 end
  local line = f:read("a")
  f:close()
  local fields = {}
  for word in line:match("%) (.*)$"):gmatch("%S+") do fields[#fields + 1] = word end
  return (tonumber(fields[12]) + tonumber(fields[13])) * 1000 / hz
end

-- Waits until the X server's CPU time stops moving, so the work it was handed is counted.
local function settleX()
  local last = cpuOf(xpid)
  for _ = 1, 50 do
    local t0 = Clock()
    while Clock() - t0 < 0.02 do end
    local now = cpuOf(xpid)
    if now == last then return now end
    last = now
  end
  return last
end

local function programCpu(extra)
  local total = cpuOf("self")
  for _, pid in ipairs(extra or {}) do total = total + cpuOf(pid) end
  return total
end

-- A starting point for M.spent: CPU time so far of this process (and the processes named) and of the X server.
function M.start(extra) return {program = programCpu(extra), x = xpid and cpuOf(xpid) or 0} end

-- Milliseconds of CPU since `mark` of the program and of the X server, once the server is idle again (the
-- program's figure is read first, so the wait is not counted).
function M.spent(mark, extra)
  local program = programCpu(extra) - mark.program
  return program + (xpid and settleX() - mark.x or 0)
end

-- Milliseconds of CPU (this process and the X server) per call of `step`, each call followed by its frame.
function M.cpuPerStep(steps, step)
  local mark = M.start()
  for _ = 1, steps do
    step()
    M.frame()
  end
  return M.spent(mark) / steps
end

local resident = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../common/resident.lua")
function M.rssMb() return resident() / 1024 end

-- Creates the application and pumps until its window is on the desktop with its first frame.
function M.show(xml, window)
  tiko.CreateApp(xml)
  local t0 = Clock()
  repeat
    CheckEvents()
    if Clock() - t0 > 60 then error("the window never reached the desktop (no X server, or --headless?)", 0) end
  until robot.Desktop(window) ~= 0
  robot.Pump()
end

-- Everything queued handled, drawn and handed to the X server.
function M.frame()
  CheckEvents()
  robot.Pump()
end

function M.report(key, value) print(string.format("%s %.3f", key, value)) end

return M
