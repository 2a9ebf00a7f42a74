-- The to-do example on an X server with no window manager: F10 opens the
-- menu, Down and Return pick "Clear list..." while the pop-up lies under
-- the pointer (the open menu has the keyboard); in the requester that asks,
-- Tab moves to No and Return answers; afterwards typing reaches the main
-- window again (the requester gave the keyboard back). F10, Up, Return
-- picks Quit, and Return answers Yes.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

for i = 1, 2 do
  robot.Type("task", "Task " .. i)
  robot.Key("task", "return")
end

local answers = {}
local request = tiko.Request
tiko.Request = function(...)
  local r = request(...)
  answers[#answers + 1] = r
  return r
end

-- The list as the run left it, read before the example frees its application.
local left
local freeApp = tiko.FreeApp
tiko.FreeApp = function()
  left = tiko.Get("list", "Text")
  return freeApp()
end

local run = RunEventLoop
RunEventLoop = function()
  local id = D.window("main")
  local x, y = D.at("main", "task", 0.1)
  D.act({
    D.move(id, x, y), -- where the menu's pop-up comes
    "xdotool key F10",
    "sleep 0.3",
    "xdotool key Down",
    "xdotool key Return",
    "sleep 0.8", -- the requester asks
    "xdotool key Tab",
    "xdotool key Return",
    "sleep 0.5",
    "xdotool type --delay 50 'Task 3'",
    "xdotool key Return",
    "sleep 0.3",
    "xdotool key F10",
    "sleep 0.3",
    "xdotool key Up",
    "xdotool key Return",
    "sleep 0.8",
    "xdotool key Return",
  }, data .. "/desktop_bare_x.log")
  run()
end

dofile("../../examples/todo.lua")
T.eq(table.concat(answers, ","), "0,1", "Clear list asked and got No (Tab, Return); Quit asked and got Yes")
T.eq(left, "1. [Low] Task 1\n2. [Low] Task 2\n3. [Low] Task 3",
     "nothing was cleared, and the task typed after the requester arrived")
