-- Frames per second of a script animating a 640 x 480 display shown inside a
-- window by the Kestrune widget, against the same drawing into the display
-- alone (no widget), measured in the same run; medians of the repetitions,
-- alternating them so all see the same machine. The widget draws every
-- refresh into the window at once, so each changed pixel is written twice, by
-- the host and by the widget: the third figure, the same frame drawn into a
-- second display as well, is what that costs without any widget machinery.
--   kestrune --headless bench/gui/display_widget.lua [FRAMES] [REPS]
-- Target: the widget costs at most 1.3 times the display alone.
local frames = tonumber((...)) or 300
local reps = tonumber((select(2, ...))) or 5
Require("ferrolin")
local frame = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../draw/frame.lua")

local ball = CreateBrush(nil, 48, 48, 0x00000000)
SelectBrush(ball)
Circle(23.5, 23.5, 23, 0xE0F0C020)
OpenDisplay(2, 640, 480)
OpenDisplay(1, 640, 480)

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
print(string.format("display alone: %.1f fps; inside a window: %.1f fps; ratio %.2f (target <= 1.3)", a, s, a / s))
print(string.format("drawn into two displays: %.1f fps; ratio %.2f; the widget against it: %.2f", d, a / d, d / s))
CloseDisplay(1)
CloseDisplay(2)
FreeBrush(ball)
