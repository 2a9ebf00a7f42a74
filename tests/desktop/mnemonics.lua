-- Underlined keys on a real (virtual) desktop, in the to-do example with
-- three tasks: with the focus on the Add button, typing "rr" presses nothing
-- (R is Remove's underlined key), Alt+R presses Remove once. The window is
-- closed through the window manager.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

for i = 1, 3 do
  robot.Type("task", "Task " .. i)
  robot.Key("task", "return")
end

-- The close request ends the run here (the example would ask first).
local left, focused
local install = InstallEventHandler
InstallEventHandler = function(handlers)
  local example = handlers.Ferrolin
  handlers.Ferrolin = function(msg)
    if msg.id == "main" and msg.attribute == "CloseRequest" then
      left, focused = tiko.Get("list", "Text"), tiko.Get("main", "ActiveObject")
      EndEventLoop()
      return
    end
    return example(msg)
  end
  install(handlers)
end

local run = RunEventLoop
RunEventLoop = function()
  local id = D.window("main")
  local x, y = D.at("main", "add")
  D.act({
    "xdotool windowactivate --sync " .. id,
    D.move(id, x, y),
    "xdotool click 1", -- focuses Add (with the field empty it adds nothing)
    "xdotool type --delay 80 rr",
    "sleep 0.3",
    "xdotool key alt+r",
    "sleep 0.5",
    "wmctrl -i -c " .. id,
  }, data .. "/desktop_mnemonics.log")
  run()
end

dofile("../../examples/todo.lua")
T.ok(left ~= nil, "the window was closed through the window manager")
T.eq(focused, "remove", "Alt+R took the focus to Remove")
T.eq(left, "1. [Low] Task 1\n2. [Low] Task 2", "rr removed nothing, Alt+R removed the last task")
