-- The help viewer without a desktop: the robot clicks a link in the page,
-- goes back and forward, searches, follows a link to a missing page, and
-- closes the window, as a person would; pictures of the window are written
-- on the way.
--
-- Run it with:  build/bin/kestrune examples/help_robot.lua [FOLDER]
-- (FOLDER defaults to "help-screenshots").
local folder = ... or "help-screenshots"
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or ""
os.execute("mkdir -p '" .. folder .. "'")
Require("ferrolin")
Require("robot")

-- Where things stand on the pages (inside the view): the link "Planting" of the contents,
-- "Watering" on that page, and the link to a missing page on that one.
robot.Point("page", 75, 222, "move")
robot.Point("page", 75, 222)           -- Planting
robot.Click("back")                    -- Contents
robot.Click("forward")                 -- Planting again
robot.Point("page", 90, 130)           -- Watering
robot.Type("find", "morning")
robot.Key("find", "return")            -- found
robot.Key("find", "return")            -- not found further down
robot.Point("page", 290, 112)          -- a page that is not there
robot.Close("main")

-- Pictures: the window after the search, and as it was left.
local doMethod = tiko.DoMethod
tiko.DoMethod = function(id, name, ...)
  local results = table.pack(doMethod(id, name, ...))
  if name == "Search" and results[1] == 1 then
    assert(robot.Screenshot(folder .. "/help_search.png", "main") == 1, "window picture")
  end
  return table.unpack(results, 1, results.n)
end
local endLoop = EndEventLoop
EndEventLoop = function()
  print("ended on: " .. tiko.Get("page", "Title"))
  assert(robot.Screenshot(folder .. "/help_window.png", "main") == 1, "window picture")
  endLoop()
end

dofile(here .. "help.lua")
print("screenshots written to " .. folder .. ": help_search.png, help_window.png")
