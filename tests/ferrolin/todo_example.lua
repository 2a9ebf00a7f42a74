-- The to-do example runs as a person would use it: the robot types tasks,
-- clicks, picks menus and answers the requesters; the example's own output
-- tells what happened.
local T = dofile(os.getenv("KS_TESTLIB"))
local example = ...

local driver = string.format([[
Require("robot")
-- Everything is queued before the example starts; it runs while the example waits for events.
robot.Type("task", "Buy milk")
robot.Click("add")
robot.Type("task", "Call Bob")
robot.Click("priority") -- Normal
robot.Click("priority") -- High
robot.Key("task", "return")
robot.Type("task", "Water plants")
robot.Click("add")
robot.Click("remove")
robot.Menu("clear")       -- asks: answered No
robot.Answer("button", 0)
robot.Close("main")       -- asks: answered No, the window stays
robot.Answer("button", 0)
robot.Menu("quit")        -- asks: answered Yes
robot.Answer("button", 1)
dofile(%q)
local log = robot.Requests()
print("requests: " .. #log)
for _, r in ipairs(log) do print("asked: " .. r.body) end
]], example)
local code, out = T.runHost(driver)
T.eq(code, 0, "the example ends normally: " .. out)
local expected = {
  "added: Buy milk (Low)",
  "added: Call Bob (High)",
  "added: Water plants (High)",
  "removed: Water plants",
  "left with 2 task(s)",
  "requests: 3",
  "asked: Remove all 2 tasks?",
  "asked: Quit To-do?",
}
local at = 1
for _, line in ipairs(expected) do
  local s, e = out:find(line, at, true)
  T.ok(s, "missing or out of order: " .. line .. "\n" .. out)
  at = e + 1
end
