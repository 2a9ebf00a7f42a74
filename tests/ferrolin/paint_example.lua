-- The paint example driven by the robot: a drag paints a line into the display
-- and the window shows it; the colour button changes the colour, Clear clears.
-- Argument: the example's path.
local T = dofile(os.getenv("KS_TESTLIB"))
local example = ...
Require("robot")

PAINT_STEPS = function()
  CheckEvents()
  local l, t = robot.Box("canvas")
  local function drag(y)
    robot.Mouse("canvas", 10, y, "leftdown")
    for x = 20, 100, 20 do robot.Mouse("canvas", x, y) end
    robot.Mouse("canvas", 100, y, "leftup")
    CheckEvents() -- the strokes are drawn
    CheckEvents() -- and the widget shows them
  end
  drag(50)
  T.eq(GetPixel(60, 50) & 0xFFFFFF, 0x000000, "the stroke is in the display")
  T.eq(GetPixel(60, 80) & 0xFFFFFF, 0xFFFFFF, "and nowhere else")
  T.eq(robot.Pixel("win", l + 60, t + 50), 0x000000, "the window shows it")
  robot.Answer("colour", 0xFF0000)
  robot.Click("colour")
  CheckEvents()
  drag(70)
  T.eq(GetPixel(60, 70) & 0xFFFFFF, 0xFF0000, "a stroke in the chosen colour")
  T.eq(robot.Pixel("win", l + 60, t + 70), 0xFF0000, "shown in the window")
  robot.Click("clear")
  CheckEvents()
  CheckEvents()
  T.eq(robot.Pixel("win", l + 60, t + 50), 0xFFFFFF, "Clear empties the picture")
end
dofile(example)
