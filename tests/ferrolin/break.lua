-- Ctrl-C while a GUI script waits for events ends it with the host's break
-- error, and every later HandleEvents fails the same way; nothing is held.
local T = dofile(os.getenv("KS_TESTLIB"))

local script = [[
Require("ferrolin")
tiko.CreateApp('<application><window id="w"><vgroup><button id="b">B</button></vgroup></window></application>')
InstallEventHandler{Ferrolin = function() end}
local ok, err = pcall(RunEventLoop)
print("first:", err)
ok, err = pcall(CheckEvents)
print("again:", err)
]]
-- The break comes two seconds in, long after the script started to wait.
local code, out = T.runHost(script, "", "timeout --foreground -s INT --preserve-status 2")
T.eq(code, 0, "the script handles the break itself: " .. out)
T.ok(out:find("first:%s+User break! %(error 1003%)"), out)
T.ok(out:find("again:%s+User break! %(error 1003%)"), out)
T.ok(not out:find("memory still held", 1, true), out)

-- Unhandled, the break ends the script with the error.
code, out = T.runHost([[
Require("ferrolin")
tiko.CreateApp('<application><window id="w"><vgroup><button id="b">B</button></vgroup></window></application>')
RunEventLoop()
]], "", "timeout --foreground -s INT --preserve-status 2")
T.eq(code, 1, "exit code after a break: " .. out)
T.ok(out:find("User break! (error 1003)", 1, true), out)
T.ok(not out:find("memory still held", 1, true), out)
