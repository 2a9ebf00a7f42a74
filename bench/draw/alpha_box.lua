-- Microseconds per translucent 10 x 10 FillRect on a brush with alpha of 64 x 64 and of 2048 x 2048 pixels:
-- a command's cost should follow the area it draws, not the brush's. Each size runs for about half a second.
-- Prints "box SIDE MICROSECONDS" per size.
--   kestrune bench/draw/alpha_box.lua [SECONDS]
local seconds = tonumber((...)) or 0.5
for _, side in ipairs({64, 2048}) do
  local b = CreateBrush(nil, side, side, 0x80102030)
  SelectBrush(b)
  local n, start = 0, Clock()
  repeat
    for i = 1, 10 do FillRect((n + i) % 50, 20, 10, 10, 0x80FF0000) end
    n = n + 10
  until Clock() - start > seconds
  print(string.format("box %d %.3f", side, (Clock() - start) / n * 1e6))
  FreeBrush(b)
end
