-- Ctrl-C: SIGINT stops a script that waits for events or runs Lua code; the host is never killed by it, the
-- script may catch the break, and the teardown (the memory report) still runs.
local T = dofile(os.getenv("KS_TESTLIB"))

-- Starts the host on the script, waits until the script has created the file named by its first argument,
-- then sends one SIGINT through timeout(1), which hands it on to the host alone (started with SIGINT at its default
-- action) and kills a host that has not ended after 30 seconds. Returns the exit code and the output.
local function interrupt(script)
  local path, ready = os.tmpname(), os.tmpname()
  os.remove(ready)
  local f = assert(io.open(path, "w"))
  f:write("local function ready() assert(io.open(arg[1], 'w')):close() end\n", script)
  f:close()
  local wrapper = [[
ready=$1; shift
timeout --foreground -s KILL 30 "$@" & pid=$!
while [ ! -e "$ready" ] && kill -0 $pid 2>/dev/null; do sleep 0.05; done
sleep 0.2
kill -INT $pid 2>/dev/null
wait $pid
echo "exit=$?"
]]
  local cmd = string.format("sh -c '%s' sh %s %s %s %s 2>&1", wrapper, ready, os.getenv("KS_HOST"), path, ready)
  local p = assert(io.popen(cmd))
  local out = p:read("a")
  p:close()
  os.remove(path)
  os.remove(ready)
  return tonumber(out:match("exit=(%d+)%s*$")), out
end

local cases = { -- what the script does, exit code, text in the output
  {"ready() WaitEvent()", 1, "User break! (error 1003)"},
  {"ready() RunEventLoop()", 1, "User break! (error 1003)"},
  -- the probe's WaitEvents does the waiting; the probe's memory goes back at the end as usual
  {"Require('probe') ready() WaitEvent()", 1, "User break! (error 1003)"},
  {"ready() while true do end", 1, "User break! (error 1003)"},
  {"ready() local n = 0 while true do n = n + 1 end", 1, "User break! (error 1003)"},
  -- a handler busy in Lua code: the loop command ends with the break
  {"InstallEventHandler{UserEvent = function() ready() while true do end end} PostUserEvent() WaitEvent()", 1,
   "User break! (error 1003)"},
  -- the script catches the break and goes on
  {"ready() local ok, e = pcall(function() while true do end end) print('caught ' .. e)", 0,
   "caught User break! (error 1003)"},
  {"ready() print('caught ' .. select(2, pcall(WaitEvent))) PostUserEvent() InstallEventHandler{UserEvent = function() print('after') end} WaitEvent()",
   0, "after"},
  -- a plugin's callback sees the code
  {"Require('probe') print('code ' .. probe.Call(function() ready() while true do end end))", 0, "code 1003"},
}
for _, c in ipairs(cases) do
  local code, out = interrupt(c[1])
  T.eq(code, c[2], "exit code of " .. c[1] .. "\n" .. out)
  T.ok(out:find(c[3], 1, true), "output of " .. c[1] .. ": " .. out)
  T.ok(not out:find("memory still held", 1, true), "no memory report: " .. out)
end
