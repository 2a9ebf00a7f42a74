-- A chart viewer: a year of daily readings drawn as one long chart inside a
-- <scrollcanvas>. The chart is far wider than the window; the script never
-- draws all of it. Whenever the visible part has to be shown, the canvas
-- sends a Paint event with an off-screen brush of the visible size and the
-- scroll position, and the script draws just that part into the brush.
-- Scroll with the bars, the mouse wheel (Shift + wheel sideways), or the
-- buttons below the chart.
-- Run it with: build/bin/kestrune examples/chart.lua

Require("ferrolin")

-- ------------------------------------------------------------------ the data
-- 365 daily readings: a seasonal wave with some day-to-day noise. A small
-- generator of our own keeps the numbers the same on every run.
local DAYS = 365
local readings = {}
local seed = 12345
local function noise()
  seed = (seed * 1103515245 + 12345) % 2147483648
  return seed / 2147483648 - 0.5
end
for day = 1, DAYS do
  local season = 12 - 14 * math.cos((day - 15) / DAYS * 2 * math.pi)
  readings[day] = season + 6 * noise()
end

-- ---------------------------------------------------------------- the layout
-- The virtual chart: DAY_WIDTH pixels per day, a fixed height, margins for
-- the scale on the left and the month names at the bottom.
local DAY_WIDTH = 12
local LEFT, BOTTOM, TOP = 48, 28, 16
local CHART_WIDTH = LEFT + DAYS * DAY_WIDTH + 16
local CHART_HEIGHT = 420
local LOW, HIGH = -10, 35 -- the value range of the scale

-- A value's y in the virtual chart.
local function yOf(value)
  local plot = CHART_HEIGHT - TOP - BOTTOM
  return math.floor(TOP + plot - (value - LOW) / (HIGH - LOW) * plot + 0.5) -- drawing takes whole pixels
end
local function xOf(day) return LEFT + (day - 1) * DAY_WIDTH + DAY_WIDTH // 2 end

-- ----------------------------------------------------------------- painting
-- The part of the chart painted last (the buttons keep its vertical position;
-- the example's test reads it too).
chartView = {x = 0, y = 0, width = 0, height = 0}
local MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}
local MONTH_DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}

-- The Paint event: e.brush is the brush to draw into, e.viewwidth x
-- e.viewheight its size, e.scrollx and e.scrolly where it lies in the chart.
-- Everything is drawn at its chart position minus the scroll position; the
-- brush cuts off what falls outside.
local function paint(e)
  local sx, sy = e.scrollx, e.scrolly
  SelectBrush(e.brush)
  Clear(0xFBFBF7)

  -- Horizontal grid lines with the scale, every 5 degrees.
  SetFont("Bitstream Vera Sans", 11)
  for value = LOW, HIGH, 5 do
    local y = yOf(value) - sy
    Line(0, y, e.viewwidth, y, value == 0 and 0x9090A0 or 0xE2E2E8)
  end

  -- Month bands and names: only the months that reach into the view.
  local first = 1
  for month = 1, 12 do
    local x0, x1 = xOf(first) - DAY_WIDTH // 2 - sx, xOf(first + MONTH_DAYS[month] - 1) + DAY_WIDTH // 2 - sx
    if x1 >= 0 and x0 <= e.viewwidth then
      if month % 2 == 0 then FillRect(x0, TOP - sy, x1 - x0, CHART_HEIGHT - TOP - BOTTOM, 0xF0F2F8) end
      DrawText(x0 + 6, CHART_HEIGHT - BOTTOM + 6 - sy, MONTHS[month], 0x404050)
    end
    first = first + MONTH_DAYS[month]
  end

  -- The readings: bars from zero, then the line through them. Only the days
  -- in view are drawn (one more on each side so the line enters from the edge).
  local dayFirst = math.max(1, (sx - LEFT) // DAY_WIDTH)
  local dayLast = math.min(DAYS, (sx + e.viewwidth - LEFT) // DAY_WIDTH + 2)
  for day = dayFirst, dayLast do
    local x, y, zero = xOf(day) - sx, yOf(readings[day]) - sy, yOf(0) - sy
    local colour = readings[day] >= 0 and 0xF4B183 or 0x9DC3E6
    FillRect(x - DAY_WIDTH // 2 + 2, math.min(y, zero), DAY_WIDTH - 4, math.abs(zero - y), colour)
  end
  for day = dayFirst, dayLast - 1 do
    Line(xOf(day) - sx, yOf(readings[day]) - sy, xOf(day + 1) - sx, yOf(readings[day + 1]) - sy, 0xC0392B, 2)
  end

  -- The scale stays at the left edge of the view, over the chart.
  FillRect(0, 0, LEFT - 4, e.viewheight, 0xFBFBF7)
  for value = LOW, HIGH, 5 do
    DrawText(6, yOf(value) - sy - 7, string.format("%3d°", value), 0x404050)
  end

  -- Where the view is, as a day range in the top right corner. (A Paint
  -- handler only draws: it runs while the window is drawn, and commands that
  -- change objects, such as tiko.Set, are refused there.)
  local from = math.max(1, sx // DAY_WIDTH + 1)
  local label = string.format("days %d-%d of %d", from, math.min(DAYS, from + e.viewwidth // DAY_WIDTH), DAYS)
  local width = TextExtent(label)
  FillRect(e.viewwidth - width - 14, 4, width + 10, 18, 0xFFFFFF)
  DrawText(e.viewwidth - width - 9, 6, label, 0x404050)
  chartView = {x = sx, y = sy, width = e.viewwidth, height = e.viewheight}
end

-- ------------------------------------------------------------------ buttons
-- The Scroll method moves the bars; the canvas follows and paints again.
local function scrollToDay(day)
  tiko.DoMethod("chart", "Scroll", xOf(day) - LEFT - DAY_WIDTH, chartView.y)
end

local handlers = {
  chart = paint,
  start = function() scrollToDay(1) end,
  summer = function() scrollToDay(172) end,
  ["end"] = function() scrollToDay(DAYS) end,
  win = function() EndEventLoop() end,
}

InstallEventHandler{Ferrolin = function(e) handlers[e.id](e) end}

-- ----------------------------------------------------------------- the window
-- VirtWidth and VirtHeight are the chart's size; StepSize is what one arrow
-- or a third of a wheel notch scrolls. The window is tall enough that the
-- whole height of the chart shows as it opens: only the days scroll. notify="Paint" asks for the Paint event.
-- The window paints the chart as it opens, so the event handler above is
-- installed before CreateApp.
tiko.CreateApp(string.format([[
<application id="app">
  <window id="win" title="Chart viewer" width="560" height="470" notify="CloseRequest">
    <vgroup>
      <scrollcanvas id="chart" virtwidth="%d" virtheight="%d" stepsize="%d" notify="Paint"/>
      <hgroup>
        <button id="start">_Start</button>
        <button id="summer">S_ummer</button>
        <button id="end">_End</button>
      </hgroup>
    </vgroup>
  </window>
</application>]], CHART_WIDTH, CHART_HEIGHT, DAY_WIDTH))


-- A test may drive the window itself: CHART_STEPS is then run instead of the loop.
if CHART_STEPS then CHART_STEPS() else RunEventLoop() end
tiko.FreeApp()
