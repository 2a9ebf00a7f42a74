-- The accessibility bus turned on while the program runs (a11y_client.py
-- "later"): off when the window came up, the program is not on it; once a
-- client enables it, the program joins and its window is read.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local A = dofile("a11y.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local out = data .. "/a11y_later.txt"

tiko.CreateApp([[
<application>
  <window id="main" title="Later" notify="CloseRequest"><vgroup><text>Read me</text></vgroup></window>
</application>]])
InstallEventHandler{Ferrolin = function(msg) if msg.id == "main" then EndEventLoop() end end}
D.window("main")
A.start("later", out)
RunEventLoop()

local seen, log = A.seen(out)
T.eq(seen.done, "yes", "the client went through: " .. log)
T.eq(seen.before, "absent", "not on the bus while it is off")
T.eq(seen.frame, "Later|Read me", "the window read once it is on")
tiko.FreeApp()
