-- The to-do example without a desktop: the robot types, clicks, picks the
-- menus and answers the requesters as a person would, and pictures of the
-- window and of a requester are written on the way.
--
-- Run it with:  build/bin/kestrune examples/todo_robot.lua [FOLDER]
-- (FOLDER defaults to "todo-screenshots").
local folder = ... or "todo-screenshots"
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or ""
os.execute("mkdir -p '" .. folder .. "'")
Require("ferrolin")
Require("robot")

robot.Type("task", "Buy milk")
robot.Click("add")
robot.Type("task", "Call Bob")
robot.Click("priority") -- Normal
robot.Click("priority") -- High
robot.Key("task", "return")
robot.Type("task", "Water plants")
robot.Click("add")
robot.Click("remove")
robot.Menu("clear")     -- asks: answered No
robot.Answer("button", 0)
robot.Close("main")     -- asks: answered No, the window stays
robot.Answer("button", 0)
robot.Menu("quit")      -- asks: answered Yes
robot.Answer("button", 1)

-- Pictures: the requester as it was asked, the window as it was left.
local request = tiko.Request
local asked = 0
tiko.Request = function(title, body, ...)
  local answer = request(title, body, ...)
  asked = asked + 1
  print("asked: " .. body)
  assert(robot.RequesterShot(string.format("%s/todo_requester_%d.png", folder, asked)) == 1, "requester picture")
  return answer
end
local endLoop = EndEventLoop
EndEventLoop = function()
  assert(robot.Screenshot(folder .. "/todo_window.png", "main") == 1, "window picture")
  assert(robot.Screenshot(folder .. "/todo_screen.png") == 1, "screen picture")
  endLoop()
end

dofile(here .. "todo.lua")
local pictures = {"todo_window.png", "todo_screen.png"}
for i = 1, asked do pictures[#pictures + 1] = string.format("todo_requester_%d.png", i) end
print("screenshots written to " .. folder .. ": " .. table.concat(pictures, ", "))
