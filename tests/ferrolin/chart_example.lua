-- The chart viewer example driven by the robot: the chart is painted as the
-- window opens, its whole height in view; the buttons scroll it by the Scroll
-- method, the wheel over it finds nothing to scroll downwards, the keys
-- scroll it once a click gave it the focus, and the window shows the chart's
-- line.
-- Arguments: the example's path, the folder the screenshot goes to.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
os.execute("mkdir -p '" .. folder .. "'")
Require("robot")

local BAR, LINE = 14, 0xC0392B
local DAY_WIDTH = 12 -- the example's pixels per day

CHART_STEPS = function()
  T.drain()
  local l, t, w, h = robot.Box("chart")
  -- The whole height of the chart fits: only the bar along the bottom is shown.
  T.eq(string.format("%d,%d %dx%d", chartView.x, chartView.y, chartView.width, chartView.height),
       string.format("0,0 %dx%d", w, h - BAR), "the chart was painted as the window opened")
  T.ok(chartView.height >= tiko.Get("chart", "VirtHeight"), "the chart's whole height shows at the start size")
  -- The chart's red line is in the window.
  local function lineShown()
    local count = 0
    for x = 60, chartView.width - 1, 7 do
      for y = 0, chartView.height - 1 do
        if robot.Pixel("win", l + x, t + y) == LINE then count = count + 1 end
      end
    end
    return count
  end
  T.ok(lineShown() > 10, "the readings' line is drawn")
  local virtWidth = tiko.Get("chart", "VirtWidth")
  local steps = {
    {"end", function() robot.Click("end") end, virtWidth - chartView.width, 0},
    -- Nothing to scroll downwards: the wheel leaves the view where it is.
    {"the wheel", function() robot.Mouse("chart", 100, 100, "wheeldown") end, nil, 0},
    {"summer", function() robot.Click("summer") end, 171 * DAY_WIDTH + 6 - 12, 0},
    {"start", function() robot.Click("start") end, 0, 0},
  }
  for _, step in ipairs(steps) do
    local name, action, x, y = table.unpack(step)
    local before = chartView.x
    action()
    T.drain()
    T.eq(chartView.x, x or before, name .. ": the chart's left edge")
    T.eq(chartView.y, y, name .. ": its top edge")
    T.ok(lineShown() > 10, name .. ": the line is drawn where the view is")
  end
  -- A click into the chart gives it the focus; Page Down then scrolls it by a page, Home back to the start.
  robot.Mouse("chart", 100, 100, "leftdown")
  robot.Mouse("chart", 100, 100, "leftup")
  robot.Key("win", "pagedown")
  T.drain()
  T.ok(chartView.x > chartView.width // 2 and chartView.x < chartView.width, "Page Down scrolled by a page: " .. chartView.x)
  robot.Key("win", "home")
  T.drain()
  T.eq(chartView.x, 0, "Home scrolled back to the start")
  tiko.DoMethod("chart", "Scroll", 2000, 40)
  T.drain()
  T.ok(robot.Screenshot(folder .. "/chart.png", "win") == 1, "screenshot written")
  T.pictures(folder, {"chart.png"})
end
dofile(example)
