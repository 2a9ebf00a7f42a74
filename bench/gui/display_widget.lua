-- Frames per second of a script animating a display (640 x 480 unless given) shown inside a
-- window by the Kestrune widget, against the same drawing into the display
-- alone (no widget), measured in the same run; medians of the repetitions,
-- alternating them so all see the same machine. The widget draws every
-- refresh into the window at once, but a whole-display Clear in the colour the
-- window already shows fills only what was drawn over it since: the third
-- figure, the same frame drawn into a second display as well, is what writing
-- every changed pixel twice would cost.
--   kestrune --headless bench/gui/display_widget.lua [FRAMES] [REPS] [WIDTH] [HEIGHT]
-- Target: the widget costs at most 1.3 times the display alone.
local frames = tonumber((...)) or 300
local reps = tonumber((select(2, ...))) or 5
local width = tonumber((select(3, ...))) or 640
local height = tonumber((select(4, ...))) or 480
Require("ferrolin")
local frame = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../draw/frame.lua")

local ball = CreateBrush(nil, 48, 48, 0x00000000)
SelectBrush(ball)
Circle(23.5, 23.5, 23, 0xE0F0C020)
OpenDisplay(2, width, height)
OpenDisplay(1, width, height)

-- Clear, a moving filled rectangle and a ball brush with alpha, and one turn of the loop a frame; with
-- `twice`, the frame goes into display 2 as well.
local function animate(twice)
  local start = Clock()
  for f = 0, frames - 1 do
    if twice then
      SelectDisplay(2)
      frame(ball, f)
    end
    SelectDisplay(1)
    frame(ball, f)
    CheckEvents()
  end
  return frames / (Clock() - start)
end

local alone, shown, double = {}, {}, {}
for r = 1, reps do
  alone[r] = animate()
  double[r] = animate(true)
  tiko.CreateApp([[<application><window title="Display"><vgroup>
    <kestrune display="1"/></vgroup></window></application>]])
  CheckEvents()
  assert(DisplayAttached(1), "the widget shows the display")
  shown[r] = animate()
  tiko.FreeApp()
end
local function median(t)
  table.sort(t)
  return t[(#t + 1) // 2]
end
local a, s, d = median(alone), median(shown), median(double)
print(string.format("%d x %d", width, height))
print(string.format("display alone: %.1f fps; inside a window: %.1f fps; ratio %.2f (target <= 1.3)", a, s, a / s))
print(string.format("drawn into two displays: %.1f fps; ratio %.2f; the widget against it: %.2f", d, a / d, d / s))
CloseDisplay(1)
CloseDisplay(2)
FreeBrush(ball)
