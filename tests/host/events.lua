-- The host's event queue, handlers, loop commands, loop services, callback errors and signals,
-- reached from scripts and through the probe plugin.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("probe")
local here = debug.getinfo(1, "S").short_src
local sameText = probe.ErrorIds() -- a custom id with the text "Same text"
local function counts()
  local converted, handled, waited, pumped, stateCalls, state = probe.Counts()
  return {converted = converted, handled = handled, waited = waited, pumped = pumped, stateCalls = stateCalls,
          state = state}
end

-- Delivery follows posting order across classes; every table names its class in "action"; the probe's
-- converter adds its fields; a user event carries its value as "data".
local seen = {}
InstallEventHandler{
  Probe = function(t) seen[#seen + 1] = t.action .. t.id .. t.source end,
  UserEvent = function(t) seen[#seen + 1] = t.action .. tostring(t.data) end,
}
probe.Post(1)
PostUserEvent("u")
probe.Post(2)
PostUserEvent()
T.eq(CheckEvents(), 4, "handlers run")
T.eq(table.concat(seen, ","), "Probe1probe,UserEventu,Probe2probe,UserEventnil", "delivery order and fields")
T.eq(CheckEvents(), 0, "nothing queued: CheckEvents returns at once")

-- WaitEvent delivers one event per call, without waiting when one is queued.
seen = {}
PostUserEvent(1)
PostUserEvent(2)
T.eq(WaitEvent(), true, "WaitEvent delivered")
T.eq(table.concat(seen, ","), "UserEvent1", "one event per WaitEvent")
T.eq(WaitEvent(), true, "second WaitEvent")
T.eq(table.concat(seen, ","), "UserEvent1,UserEvent2", "second event")

-- Handlers: unknown keys fail before anything changes; nil/false removes; other values are kept as they
-- are but only a function runs (the event is dropped without converting it).
local keep = InstallEventHandler
for _, case in ipairs{
  {{Nope = print}, 'Unknown option "Nope" (error 1222)'},
  {{Probe = false, probe = print}, 'Unknown option "probe" (error 1222)'}, -- class names are exact
  {{[1] = print}, 'Unknown option "1" (error 1222)'},
  {{[true] = print}, 'Unknown option "boolean" (error 1222)'},
} do
  T.fails(case[2], keep, case[1])
end
T.eq(select(1, probe.Handler()), 6, "the Probe handler survives a refused table")
T.failsLike("bad argument #1 to 'InstallEventHandler'", InstallEventHandler, 5)
InstallEventHandler{Probe = 5}
local kind, value = probe.Handler()
T.eq(kind, 3, "a number handler is reported as a number")
T.eq(value, 5, "the stored value")
local before = counts()
probe.Post(1)
T.eq(CheckEvents(), 0, "a non-function handler runs nothing")
T.eq(counts().converted, before.converted, "a dropped event is never converted")
InstallEventHandler{Probe = false}
T.eq(probe.Handler(), -1, "no handler after false")
probe.Post(1)
T.eq(CheckEvents(), 0, "no handler: dropped")

-- Cancelling before delivery: the cancelled records never reach the converter.
seen = {}
InstallEventHandler{Probe = function(t) seen[#seen + 1] = t.id end}
probe.Post(3)
probe.Post(4)
probe.Post(3)
T.eq(probe.Cancel(3), 2, "two events of record 3 cancelled")
T.eq(probe.Cancel(3), 0, "nothing left to cancel")
before = counts()
T.eq(CheckEvents(), 1, "the remaining event")
T.eq(table.concat(seen, ","), "4", "only record 4 delivered")
T.eq(counts().converted, before.converted + 1, "one converter call")

-- A converter's error ends the delivery with that error; the handler does not run.
seen = {}
probe.Post(5, sameText)
T.fails("Same text", CheckEvents)
T.eq(#seen, 0, "no handler after a converter error")

-- CheckEvents delivers what was queued when it started, not what the handlers queue.
local posted = 0
InstallEventHandler{UserEvent = function() posted = posted + 1; PostUserEvent() end}
PostUserEvent()
T.eq(CheckEvents(), 1, "only the first")
T.eq(CheckEvents(), 1, "the one the handler queued")
InstallEventHandler{UserEvent = false}
T.eq(CheckEvents(), 0, "the last one is dropped")

-- A handler's error leaves every loop command with its original value.
local errorLine = debug.getinfo(1, "l").currentline + 1
InstallEventHandler{UserEvent = function(t) if t.data == "table" then error(seen) end error("bad handler") end}
local message = here .. ":" .. errorLine .. ": bad handler"
for _, loop in ipairs{WaitEvent, CheckEvents, RunEventLoop} do
  PostUserEvent()
  T.fails(message, loop)
end
PostUserEvent("table")
local ok, err = pcall(WaitEvent)
T.ok(not ok and err == seen, "a table error value comes back unchanged")
T.eq(LastErrorCode(), 1010, "the code of a callback error")

-- The end of the loop: EndEventLoop, and the close request without a handler function.
local order = {}
InstallEventHandler{UserEvent = function(t) order[#order + 1] = t.data; if t.data == "stop" then EndEventLoop() end end}
PostUserEvent("a")
PostUserEvent("stop")
PostUserEvent("after")
RunEventLoop()
T.eq(table.concat(order, ","), "a,stop", "RunEventLoop ends after the handler that ended it")
T.eq(CheckEvents(), 1, "the rest stays queued")
probe.PostClose()
PostUserEvent("late")
order = {}
RunEventLoop()
T.eq(#order, 0, "an unhandled CloseRequest ends the loop first")
T.eq(WaitEvent(), true, "the request was taken by the loop")
T.eq(order[1], "late", "later events stay")
probe.PostClose()
T.eq(WaitEvent(), false, "WaitEvent answers false for the close request")
EndEventLoop()
RunEventLoop() -- a request made before the loop ends it at once
EndEventLoop()
T.eq(WaitEvent(), false, "WaitEvent reports a pending request without waiting")
local closes = 0
InstallEventHandler{CloseRequest = function(t) closes = closes + 1; T.eq(t.action, "CloseRequest", "action") EndEventLoop() end}
probe.PostClose()
RunEventLoop()
T.eq(closes, 1, "a CloseRequest handler replaces the default")
InstallEventHandler{CloseRequest = false, UserEvent = false}

-- HideProgram and ShowProgram reach the hooks of kind 2.
before = counts()
HideProgram()
T.eq(counts().state, 0, "hide")
ShowProgram()
local after = counts()
T.eq(after.state, 1, "show")
T.eq(after.stateCalls, before.stateCalls + 2, "two hook calls")

-- The plugins' HandleEvents runs on every turn; its error is the command's; a break it reports too.
before = counts()
PostUserEvent()
WaitEvent()
CheckEvents()
T.eq(counts().handled, before.handled + 2, "HandleEvents once per WaitEvent turn and per CheckEvents")
for _, case in ipairs{{sameText, "Same text"}, {1003, "User break! (error 1003)"}} do
  probe.OnHandle(case[1])
  T.fails(case[2], WaitEvent)
  probe.OnHandle(case[1])
  T.fails(case[2], CheckEvents)
end

-- The protected call: where a failure happened, and its code.
local failLine = debug.getinfo(1, "l").currentline + 1
function failing() error("boom") end
local commandLine = debug.getinfo(1, "l").currentline + 1
function viaCommand() probe.Fail(1) end
local function nested() failing() end
local localLine = debug.getinfo(1, "l").currentline + 1
local function quiet() error("no location", 0) end
local calls = { -- function, code, text, line, function name
  {failing, 1010, "boom", failLine, "failing"},
  {viaCommand, sameText, "Same text", commandLine, "viaCommand"},
  {nested, 1010, "boom", failLine, "failing"},
  {quiet, 1010, "no location", localLine, "function <events.lua:" .. localLine .. ">"},
  {function() error({}) end, 1010, "(error object is a table value)", debug.getinfo(1, "l").currentline,
   "function <events.lua:" .. debug.getinfo(1, "l").currentline - 1 .. ">"},
}
for i, c in ipairs(calls) do
  local code, text, line, name, file = probe.Call(c[1])
  T.eq(code, c[2], "code of call " .. i)
  T.eq(text, c[3], "text of call " .. i)
  T.eq(line, c[4], "line of call " .. i)
  T.eq(name, c[5], "function of call " .. i)
  T.eq(file, here, "file of call " .. i)
end
local code, result = probe.Call(function(x) return x * 2 end, 21)
T.eq(code, 0, "a call that succeeds")
T.eq(result, 42, "its result")
T.eq(select(3, probe.LastCallError()), calls[#calls][4], "a successful call leaves the last failure")

-- The kept error: a command ending with 1010 (or the code it was kept with) raises the original value;
-- request 40 forgets it; without one the plain text.
probe.Call(failing)
T.fails(here .. ":" .. failLine .. ": boom", probe.Fail, 1010)
T.fails("Error in a script callback! (error 1010)", probe.Fail, 1010)
local formatCode = probe.Call(function() probe.Fail(3, "doc7", 42) end)
T.fails("Object doc7 has no number 42", probe.Fail, formatCode) -- the message keeps its arguments
probe.Call(failing)
T.eq(probe.Request(40, 0), 0, "request 40")
T.fails("Error in a script callback! (error 1010)", probe.Fail, 1010)
T.eq(probe.LastCallError(), -1, "request 40 forgets the last failure")
T.eq(probe.Request(12, 0), 1055, "an unknown request")
T.eq(probe.Request(41, 5), 1055, "request 41 needs an error code")

-- An error kept from a call inside a coroutine is forgotten after the coroutine is gone.
local function callInCoroutine()
  local co = coroutine.create(function() return probe.Call(failing) end)
  return select(2, coroutine.resume(co))
end
T.eq(callInCoroutine(), 1010, "a call inside a coroutine")
collectgarbage()
collectgarbage()
T.eq(probe.Request(40, 0), 0, "forgetting it after the coroutine is gone")
T.fails("Error in a script callback! (error 1010)", probe.Fail, 1010)

-- Request 41 ends the running function when control comes back to the host.
local reached
local function leaves() probe.Request(41, sameText); reached = true end
T.eq(probe.Call(leaves), sameText, "the function ended with the id")
T.eq(reached, nil, "nothing after the request ran")
probe.Request(40, 0)
probe.OnHandle(0, sameText)
T.fails("Same text", WaitEvent)
probe.OnHandle(0, sameText)
T.eq(probe.WaitDispatch(0x12, true), sameText, "waitAndDispatch answers the id")
probe.Request(40, 0)

-- runPendingWork: the pump hooks, then the events queued so far; callback errors come back through the
-- command as the original value, or as 1010 to a plugin that looks at the code.
seen = {}
local pendingLine = debug.getinfo(1, "l").currentline + 1
InstallEventHandler{UserEvent = function(t) seen[#seen + 1] = t.data; if t.data == "fail" then error("in pending") end end}
before = counts()
PostUserEvent(1)
PostUserEvent(2)
probe.RunPending()
T.eq(table.concat(seen, ","), "1,2", "pending events delivered")
T.eq(counts().pumped, before.pumped + 1, "the pump hook ran")
T.fails("Wrong usage or parameters for this command! (error 1055)", probe.RunPending, false, 2)
PostUserEvent("fail")
T.fails(here .. ":" .. pendingLine .. ": in pending", probe.RunPending)
PostUserEvent("fail")
T.eq(probe.RunPending(true), 1010, "the code a plugin sees")
probe.Request(40, 0)
probe.Raise(0x1000)
T.eq(probe.RunPending(true), 1003, "a pending break")

-- waitAndDispatch: one event per call; a quit request is reported and left for the outer loop.
seen = {}
PostUserEvent("x")
T.eq(table.concat({probe.WaitDispatch(0x12)}, ","), "0,0", "delivered, no quit")
T.eq(seen[1], "x", "the event")
EndEventLoop()
T.eq(table.concat({probe.WaitDispatch(0x12)}, ","), "0,1", "quit reported without waiting")
T.eq(table.concat({probe.WaitDispatch(0x12)}, ","), "0,1", "and left pending")
RunEventLoop() -- takes it
PostUserEvent("y")
T.eq(table.concat({probe.WaitDispatch(0x10)}, ","), "0,0", "without the dispatch flag")
T.eq(#seen, 1, "nothing delivered without the dispatch flag")
T.eq(CheckEvents(), 1, "the event stayed queued")

-- Waiting sleeps in the plugin's WaitEvents until a signal comes from another thread: its input bit makes
-- its HandleEvents post an event. Few turns show that nothing spins while waiting.
seen = {}
InstallEventHandler{Probe = function(t) seen[#seen + 1] = t.id end}
before = counts()
probe.RaiseLater(0x10000, 150)
local start = Clock()
T.eq(WaitEvent(), true, "woken by the other thread")
T.ok(Clock() - start >= 0.1, "WaitEvent waited")
after = counts()
T.eq(seen[1], 1, "the event the input caused")
T.eq(after.waited - before.waited, 1, "one wait")
T.eq(after.handled - before.handled, 2, "a turn before and one after the wait")
T.eq(probe.Received(), 0x10000, "the plugin received its own bit")
probe.Take(0x1)
probe.RaiseLater(0x1, 50)
T.eq(probe.Wait(0x1), 0x1, "a wait ends on a bit another thread raises")

-- The signal word.
probe.Raise(0x20000)
T.eq(probe.Peek(0x30000), 0x20000, "peek")
T.eq(probe.Peek(0x20000), 0x20000, "peek leaves it")
T.eq(probe.Wait(0x30000), 0x20000, "a set bit ends a wait at once")
T.eq(probe.Take(0x20000), 0, "the wait took it")
probe.Raise(0x40000 | 0x80000)
T.eq(probe.Take(0x40000), 0x40000, "take answers only the mask")
T.eq(probe.Take(0xC0000), 0x80000, "the other bit stayed")
T.eq(probe.Wait(0), 0, "an empty mask does not wait")
PostUserEvent()
T.eq(probe.Take(0x1), 0x1, "posting raises bit 0")
CheckEvents()

-- Out of memory while queueing.
FailAllocation(1, "event")
T.fails("Out of memory! (error 1000)", PostUserEvent, {})
FailAllocation(1, "event")
T.fails("Out of memory! (error 1000)", probe.Post, 1)
T.fails("Wrong usage or parameters for this command! (error 1055)", probe.PostForeign)
T.eq(CheckEvents(), 0, "nothing was queued")

-- Events still queued at the end, and handlers, are released by the host.
InstallEventHandler{UserEvent = print, CloseRequest = print}
PostUserEvent({})
probe.Post(2)
probe.PostClose()
