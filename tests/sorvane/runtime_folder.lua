-- The runtime folder removed while a server runs: a new host makes it again and starts
-- a successor there; when the old server then exits, it leaves the successor's socket
-- and pid file alone, so further hosts keep finding the successor.
local T = dofile(os.getenv("KS_TESTLIB"))
local fx = os.getenv("KS_FIXTURES")
local dir = os.getenv("KS_RUNTIME_DIR")
Require("sorvane")

local function readPid()
  local f = io.open(dir .. "/sorvane-v5.pid")
  if not f then return nil end
  local pid = tonumber(f:read("l"))
  f:close()
  return pid
end

local function alive(pid)
  local f = io.open("/proc/" .. pid .. "/stat")
  if not f then return false end
  local state = f:read("a"):match("%) (%a)")
  f:close()
  return state ~= "Z"
end

local function openInOtherHost()
  return T.runHost(string.format([[
    Require("sorvane")
    pdf.OpenDocument(1, %q)
    print(GetAttribute(pdf.GetObjectType(), 1, PDFATTRPAGES))
  ]], fx .. "/basic.pdf"), nil, "KS_ENGINE_IDLE_MS=60000")
end

pdf.OpenDocument(1, fx .. "/basic.pdf")
local first = assert(readPid(), "pid file of the first server")
os.execute("rm -rf '" .. dir .. "'")

local code, out = openInOtherHost()
T.eq(code, 0, "a host opens after the folder was removed: " .. out)
local second = assert(readPid(), "pid file of the successor")
T.ok(second ~= first, "a successor runs")

local ok, err = pcall(function()
  -- The first server exits the ordinary way (it takes SIGTERM while waiting).
  os.execute("kill -TERM " .. first)
  for _ = 1, 300 do
    if not alive(first) then break end
    os.execute("sleep 0.01")
  end
  T.ok(not alive(first), "the first server has exited")
  T.eq(readPid(), second, "the successor's pid file is still there")
  T.ok(os.execute("test -S '" .. dir .. "/sorvane-v5.kpl'"), "the successor's socket is still there")
  code, out = openInOtherHost()
  T.eq(code, 0, "a later host opens with the successor: " .. out)
  T.eq(readPid(), second, "and uses the successor")
end)
os.execute("kill -TERM " .. second)
pdf.CloseDocument(1)
if not ok then error(err, 0) end
