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

D.act({"sleep 10", "wmctrl -i -c " .. id}, data .. "/idle.log")
local closed = false
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" then
    closed = true
    EndEventLoop()
  end
end}
local before, started = D.cpuSeconds(), Clock()
RunEventLoop()
local seconds = D.cpuSeconds() - before
local waited = Clock() - started
T.ok(closed, "the close request ended the wait")
T.ok(waited >= 10, "waited " .. waited .. " s")
print(string.format("CPU while waiting: %.3f s over %.1f s (%.2f %%)", seconds, waited, 100 * seconds / waited))
T.ok(seconds < 0.01 * waited, string.format("CPU while waiting %.3f s over %.1f s", seconds, waited))
tiko.FreeApp()
