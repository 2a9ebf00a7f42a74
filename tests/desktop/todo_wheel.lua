-- The to-do example on a real (virtual) desktop with 20 tasks: the task
-- list shows a few of them; the person turns the wheel over it until the
-- last task shows. The window is closed through the window manager; the
-- desktop window's picture is kept (todo_wheel_desktop.png) for a person.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local kVirtTop, kVirtHeight = 0x80425200, 0x80423038

-- Twenty tasks typed through the robot while the example's loop runs.
for i = 1, 20 do
  robot.Type("task", "Task number " .. i)
  robot.Key("task", "return")
end

-- The close request ends the run here, after the checks (the example would ask first).
local seen
local install = InstallEventHandler
InstallEventHandler = function(handlers)
  local example = handlers.Ferrolin
  handlers.Ferrolin = function(msg)
    if msg.id == "main" and msg.attribute == "CloseRequest" then
      local _, _, _, h = robot.Box("list", "inner")
      seen = {top = robot.Get("list", kVirtTop), total = robot.Get("list", kVirtHeight), shown = h,
              text = tiko.Get("list", "Text")}
      robot.Screenshot(data .. "/todo_wheel_layer.png", "main")
      EndEventLoop()
      return
    end
    return example(msg)
  end
  install(handlers)
end

-- The desktop's actions start once the window shows, from the example's own loop.
local run = RunEventLoop
RunEventLoop = function()
  local id = D.window("main")
  local x, y = D.at("main", "list")
  local wheel = {}
  for _ = 1, 20 do wheel[#wheel + 1] = "xdotool click 5" end
  D.act({
    "sleep 1",
    "xdotool windowactivate --sync " .. id,
    D.move(id, x, y), table.concat(wheel, "\nsleep 0.05\n"),
    "sleep 0.5",
    "xwd -id " .. id .. " -silent -out " .. data .. "/todo_wheel.xwd",
    "wmctrl -i -c " .. id,
  }, data .. "/todo_wheel.log")
  run()
end

os.remove(data .. "/todo_wheel.xwd")
dofile("../../examples/todo.lua")
T.ok(seen ~= nil, "the window was closed through the window manager")
T.ok(seen.text:find("20%. %[Low%] Task number 20") ~= nil, "twenty tasks listed")
T.ok(seen.total > seen.shown * 2, "the list is taller than the view: " .. seen.total .. " against " .. seen.shown)
T.eq(seen.top, seen.total - seen.shown, "the wheel scrolled to the end: the last task shows")
T.ok(os.execute("convert xwd:" .. data .. "/todo_wheel.xwd " .. data .. "/todo_wheel_desktop.png") == true,
     "the desktop window's picture is kept")
tiko.FreeApp()
