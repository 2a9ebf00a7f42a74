-- A script waiting for events on the desktop sleeps: with a window open,
-- with a text field focused, and with a message or a file requester open,
-- the process uses well under 1 % of a core over seconds of quiet (a
-- polling loop would use it all), and the script's thread wakes at most
-- twice a second (a wait with a 250 ms timeout wakes four times).
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local seconds = 6

tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Idle test" notify="CloseRequest">
    <vgroup>
      <text>Waiting</text>
      <slider id="level" min="0" max="10"/>
      <textentry id="name"/>
      <popfile id="file" title="Idle file" file="%s/" notify="File"/>
    </vgroup>
  </window>
</application>]], data))
local id = D.window("main")

-- What the person's side measures of this process while it waits: the CPU
-- time (user and system, in clock ticks), how often the script's thread (the
-- process's first) went to sleep and woke, and the time, appended to a file.
local f = assert(io.open("/proc/self/stat"))
local pid = f:read("a"):match("^(%d+)")
f:close()
local function sample(file)
  return string.format("{ awk '{print $14 + $15}' /proc/%s/stat; awk '/^voluntary_ctxt_switches/{print $2}' " ..
                       "/proc/%s/status; date +%%s.%%N; } >> %s", pid, pid, file)
end
local p = assert(io.popen("getconf CLK_TCK"))
local ticksPerSecond = tonumber(p:read("a"))
p:close()

-- The main window's close request ends a wait in the host's loop.
local closed = false
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" then
    closed = true
    EndEventLoop()
  end
end}
local function untilClosed()
  closed = false
  RunEventLoop()
  T.ok(closed, "the close request ended the wait")
end

-- A place in a widget, for xdotool.
local function at(widget, fx)
  local x, y = D.at("main", widget, fx, 0.5)
  return D.move(id, x, y)
end
-- A requester found by its title comes to the front.
local function front(title) return {"xdotool search --sync --name '^" .. title .. "$' windowactivate --sync"} end

-- Each case: what the person does before the quiet time, after it, and how the script waits meanwhile.
local close = {"wmctrl -i -c " .. id}
local cases = {
  {what = "a window", before = {}, after = close, wait = untilClosed},
  {what = "a focused text field", before = {at("name"), "xdotool click 1"}, after = close, wait = untilClosed},
  {what = "a message requester", before = front("Idle question"), after = {"xdotool key Escape"},
   wait = function() T.eq(tiko.Request("Idle question", "Still there?", "_Yes|_No"), 0, "Escape answered") end},
  {what = "a file requester", before = {at("file", 0.97), "xdotool click 1", front("Idle file")[1]},
   after = {"xdotool key Escape", "sleep 0.3", close[1]}, wait = untilClosed},
}
for i, case in ipairs(cases) do
  local file = data .. "/idle_" .. i .. ".txt"
  os.remove(file)
  local steps = {}
  for _, step in ipairs(case.before) do steps[#steps + 1] = step end
  steps[#steps + 1] = "sleep 0.5" -- what the person did has been handled
  steps[#steps + 1] = sample(file)
  steps[#steps + 1] = "sleep " .. seconds
  steps[#steps + 1] = sample(file)
  for _, step in ipairs(case.after) do steps[#steps + 1] = step end
  D.act(steps, data .. "/idle_" .. i .. ".log")
  case.wait()
  local values = {}
  for line in io.lines(file) do values[#values + 1] = tonumber(line) end
  T.eq(#values, 6, case.what .. ": two samples")
  local cpu, wakes, waited = (values[4] - values[1]) / ticksPerSecond, values[5] - values[2], values[6] - values[3]
  T.ok(waited >= seconds, case.what .. ": waited " .. waited .. " s")
  print(string.format("%s: CPU while waiting %.3f s over %.1f s (%.2f %%), %d wake-ups", case.what, cpu, waited,
                      100 * cpu / waited, wakes))
  T.ok(cpu < 0.01 * waited, string.format("%s: CPU while waiting %.3f s over %.1f s", case.what, cpu, waited))
  -- A blinking caret may wake the script twice a second; a wait with a 250 ms timeout wakes four times.
  T.ok(wakes <= 2 * waited, string.format("%s: %d wake-ups over %.1f s", case.what, wakes, waited))
end
tiko.FreeApp()
