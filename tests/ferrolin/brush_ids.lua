-- Automatic brush ids are never handed out twice: a brush the script makes
-- after a canvas freed its own gets an id of its own, the canvas never
-- paints into the script's brush nor frees it, and a freed id answers an
-- error.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("robot")
Require("ferrolin")

local brushes = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute ~= "Paint" then return end
  brushes[#brushes + 1] = msg.brush
  SelectBrush(msg.brush)
  Clear(0x2040A0)
end}
tiko.CreateApp([[<application><window id="win" title="Canvas" width="200" height="150">
  <vgroup><scrollcanvas id="sc" virtwidth="400" virtheight="300" notify="Paint"/></vgroup></window></application>]])
T.settle()
T.ok(#brushes > 0, "the canvas painted")
local canvas = brushes[#brushes]

-- The canvas frees its brush for one of the new size; the script's next brushes are new ids.
robot.Resize("win", 260, 190)
T.settle()
T.ok(brushes[#brushes] ~= canvas, "a new brush for the new size")
local mine = {}
for i = 1, 8 do
  mine[i] = CreateBrush(nil, 4, 4, 0xFF00FF00)
  T.ok(mine[i] ~= canvas, "script brush " .. i .. " is not the canvas's old id")
  for j = 1, #brushes do T.ok(mine[i] ~= brushes[j], "script brush " .. i .. " is no canvas brush") end
end
T.failsLike("does not exist", ReadPixel, canvas, 0, 0)

-- Resized again, the canvas paints and frees only its own brushes.
robot.Resize("win", 180, 140)
T.settle()
for i = 1, 8 do T.eq(ReadPixel(mine[i], 1, 1), 0xFF00FF00, "script brush " .. i .. " untouched") end

-- A freed automatic id stays unknown after more brushes are made.
local gone = CreateBrush(nil, 2, 2)
FreeBrush(gone)
for _ = 1, 8 do T.ok(CreateBrush(nil, 2, 2) ~= gone, "a new id") end
T.failsLike("does not exist", ReadPixel, gone, 0, 0)

tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
