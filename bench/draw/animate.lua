-- A 640 x 480 display animated headless: each frame clears it, draws a moving filled rectangle and a ball brush
-- with alpha, and lets the loop turn once. Prints the frames per second (median of the repetitions).
--   kestrune bench/draw/animate.lua [FRAMES] [REPS]
local frames = tonumber((...)) or 600
local reps = tonumber((select(2, ...))) or 5

local frame = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "frame.lua")

-- The ball: a 48 x 48 brush with alpha, drawn once.
local ball = CreateBrush(nil, 48, 48, 0x00000000)
SelectBrush(ball)
Circle(23.5, 23.5, 23, 0xE0F0C020)

OpenDisplay(1, 640, 480)
local rates = {}
for r = 1, reps do
  local start = Clock()
  for f = 0, frames - 1 do
    frame(ball, f)
    CheckEvents()
  end
  rates[r] = frames / (Clock() - start)
end
table.sort(rates)
print(string.format("fps %.1f", rates[(reps + 1) // 2]))
CloseDisplay(1)
FreeBrush(ball)
