-- A 640 x 480 display animated headless: each frame clears it, draws a moving filled rectangle and a ball brush
-- with alpha, and lets the loop turn once. Prints the frames per second (median of the repetitions).
--   kestrune bench/draw/animate.lua [FRAMES] [REPS]
local frames = tonumber((...)) or 600
local reps = tonumber(select(2, ...)) or 5

-- The ball: a 48 x 48 brush with alpha, drawn once.
local ball = CreateBrush(nil, 48, 48, 0x00000000)
SelectBrush(ball)
Circle(23.5, 23.5, 23, 0xE0F0C020)

OpenDisplay(1, 640, 480)
local rates = {}
for r = 1, reps do
  local start = Clock()
  for f = 0, frames - 1 do
    Clear(0x102030)
    FillRect((f * 3) % 560, 200, 80, 60, 0xC04030)
    DrawBrush(ball, (f * 5) % 592, (f * 2) % 432)
    CheckEvents()
  end
  rates[r] = frames / (Clock() - start)
end
table.sort(rates)
print(string.format("fps %.1f", rates[(reps + 1) // 2]))
CloseDisplay(1)
FreeBrush(ball)
