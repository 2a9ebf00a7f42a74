-- An application made inside a coroutine outlives the coroutine: the plugin
-- calls back and releases script references on the script's main state, so
-- a sort's callback, the userdata and FreeApp still work after the coroutine
-- has been collected (run under valgrind as well: no read of freed memory).
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")

local co = coroutine.create(function()
  tiko.CreateApp([[<application><window id="w"><vgroup>
    <listview id="list" notify="CompareItems"><column><item>b</item><item>c</item><item>a</item></column></listview>
  </vgroup></window></application>]])
  tiko.Set("list", "userdata", {"kept"})
  coroutine.yield()
end)
assert(coroutine.resume(co))
T.eq(coroutine.status(co), "suspended", "the coroutine stopped half-way")
co = nil
collectgarbage("collect")
collectgarbage("collect")
-- New coroutines take the memory the collected one had.
local others = {}
for i = 1, 2000 do others[i] = coroutine.create(function() end) end

local calls = 0
InstallEventHandler{Ferrolin = function(m)
  calls = calls + 1
  return m.entry1 < m.entry2 and -1 or m.entry1 > m.entry2 and 1 or 0
end}
tiko.DoMethod("list", "Sort")
T.ok(calls > 0, "the sort asked the script")
T.eq(tiko.Get("list", "userdata")[1], "kept", "the userdata")
tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
