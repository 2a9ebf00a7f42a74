-- The settings example on an X server with no window manager, the pointer
-- away from every window: the dialog takes the keyboard when it opens (the
-- name typed reaches its field), Alt+O ends it with 1, the main window has
-- the keyboard back afterwards (Alt+S runs the dialog again) and Alt+C
-- ends the second run with 0.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

-- What ShowModal answered, each time; the second answer ends the run.
local answers = {}
local doMethod = tiko.DoMethod
tiko.DoMethod = function(id, name, ...)
  local r = doMethod(id, name, ...)
  if name == "ShowModal" then
    answers[#answers + 1] = r
    if #answers == 2 then EndEventLoop() end
  end
  return r
end

-- The summary as the run left it, read before the example frees its application.
local summary
local freeApp = tiko.FreeApp
tiko.FreeApp = function()
  summary = tiko.Get("summary", "Text")
  return freeApp()
end

local run = RunEventLoop
RunEventLoop = function()
  local id = D.window("main")
  local x, y = D.at("main", "settings")
  D.act({
    D.move(id, x, y),
    "xdotool click 1",
    "xdotool search --sync --name '^Settings$'",
    "xdotool mousemove --sync 1270 1010", -- over no window: the pointer gives no window the keyboard
    "sleep 0.5",
    "xdotool type --delay 50 Ann",
    "xdotool key alt+o",
    "sleep 0.5",
    "xdotool key alt+s",
    "sleep 0.8",
    "xdotool key alt+c",
  }, data .. "/desktop_bare_x_dialog.log")
  run()
end

dofile("../../examples/settings.lua")
T.eq(table.concat(answers, ","), "1,0", "OK by Alt+O, then the dialog again by Alt+S in the main window, Cancel by Alt+C")
T.eq(summary, "Name: Ann, autosave off", "the name typed reached the dialog's field")
