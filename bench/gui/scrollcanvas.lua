-- A Scrollcanvas scroll step against a full repaint of the same canvas, in one
-- run: the step is one Scroll by StepSize (the bar moves, the canvas draws
-- itself in update mode and the script paints the view once); the full
-- repaint lays out and draws the whole window at the same size (the canvas
-- paints the same view once, everything around it is drawn too); the third
-- line changes the window's size by a pixel each time, so the canvas also
-- makes a new brush. The script's painting is the same in all three.
--   kestrune --headless scrollcanvas.lua [STEPS] [REPS]
Require("ferrolin")
Require("robot")
local count = tonumber(arg[1]) or 400
local reps = tonumber(arg[2]) or 5

local here = arg[0]:match("^(.*)/") or "."
local time = dofile(here .. "/timing.lua")(count, reps)

-- The painting: a grid of labelled cells, as a chart or a map would draw.
local paints = 0
InstallEventHandler{Ferrolin = function(e)
  if e.attribute ~= "Paint" then return end
  paints = paints + 1
  SelectBrush(e.brush)
  Clear(0xFFFFFF)
  for x = -(e.scrollx % 80), e.viewwidth, 80 do
    Line(x, 0, x, e.viewheight, 0xC0C0D0)
    for y = -(e.scrolly % 40), e.viewheight, 40 do
      Line(0, y, e.viewwidth, y, 0xC0C0D0)
      DrawText(x + 4, y + 4, string.format("%d,%d", (x + e.scrollx) // 80, (y + e.scrolly) // 40), 0x303040)
    end
  end
end}

tiko.CreateApp([[<application id="app"><window id="win" title="Bench" width="600" height="400"><vgroup>
  <scrollcanvas id="sc" virtwidth="100000" virtheight="4000" stepsize="4" notify="Paint"/>
  <hgroup><button>One</button><button>Two</button><button>Three</button></hgroup>
</vgroup></window></application>]])
while CheckEvents() > 0 or robot.Pending() > 0 do end
local _, _, width, height = robot.Box("win")

local function drain()
  while CheckEvents() > 0 or robot.Pending() > 0 do end
end

local x = 0
paints = 0
local step = time(function()
  for _ = 1, count do
    x = x + 4
    tiko.DoMethod("sc", "Scroll", x, 0)
  end
  drain()
end)
local stepPaints = paints / (count * reps)

-- The window's inside at its present size (robot.Resize takes the inside's size, as the description gives it).
local _, _, w, h = robot.Box("sc")
local innerW, innerH = 600, 400
paints = 0
local full = time(function()
  for _ = 1, count do robot.Resize("win", innerW, innerH) end
  drain()
end)
local fullPaints = paints / (count * reps)

paints = 0
local grow = 0
local resized = time(function()
  for _ = 1, count do
    grow = 1 - grow
    robot.Resize("win", innerW + grow, innerH)
  end
  drain()
end)
local resizedPaints = paints / (count * reps)

print(string.format("window %dx%d, canvas %dx%d, %d steps x %d runs", width, height, w, h, count, reps))
print(string.format("%-58s %9.1f us  (%.2f Paint each)", "scroll step (Scroll by StepSize)", step * 1e6, stepPaints))
print(string.format("%-58s %9.1f us  (%.2f Paint each)", "full repaint (window laid out and drawn, same size)",
                    full * 1e6, fullPaints))
print(string.format("%-58s %9.1f us  (%.2f Paint each)", "full repaint with a new brush (size +-1 pixel)",
                    resized * 1e6, resizedPaints))
print(string.format("scroll step / full repaint: %.2f", step / full))
tiko.FreeApp()
