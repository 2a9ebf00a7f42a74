-- The drawing commands, checked by the pixels they leave: edges, clipping at the target's border, alpha, on a
-- display and on brushes; then a picture of a display with shapes, text and a brush, and nothing left held.
local T = dofile(os.getenv("KS_TESTLIB"))
local dir = os.getenv("KS_TEST_DATA")

local function near(actual, expected, what)
  for shift = 0, 24, 8 do
    local a, e = (actual >> shift) & 0xFF, (expected >> shift) & 0xFF
    if math.abs(a - e) > 2 then
      error(string.format("%s: expected about %08X, got %08X", what, expected, actual), 2)
    end
  end
end

local BLACK, RED, GREEN, BLUE, WHITE = 0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF

-- Every case draws on a black 40 x 30 display and names pixels with their expected colour.
local cases = {
  {"filled rectangle", function() FillRect(5, 6, 10, 4, 0xFF0000) end,
   {{5, 6, RED}, {14, 9, RED}, {4, 6, BLACK}, {15, 6, BLACK}, {5, 5, BLACK}, {5, 10, BLACK}}},
  {"rectangle clipped at the top left", function() FillRect(-5, -5, 8, 7, 0x00FF00) end,
   {{0, 0, GREEN}, {2, 1, GREEN}, {3, 0, BLACK}, {0, 2, BLACK}}},
  {"rectangle clipped at the bottom right", function() FillRect(35, 25, 100, 100, 0x0000FF) end,
   {{39, 29, BLUE}, {35, 25, BLUE}, {34, 29, BLACK}, {39, 24, BLACK}}},
  {"translucent rectangle over black", function() FillRect(0, 0, 4, 4, 0x80FF0000) end,
   {{0, 0, 0xFF800000}, {3, 3, 0xFF800000}, {4, 0, BLACK}}},
  {"translucent over a colour", function() FillRect(0, 0, 4, 4, 0x0000FF); FillRect(0, 0, 4, 4, 0x40FFFFFF) end,
   {{1, 1, 0xFF4040FF}}},
  {"outlined rectangle", function() DrawRect(10, 10, 10, 8, 0xFFFFFF) end,
   {{10, 10, WHITE}, {19, 17, WHITE}, {19, 10, WHITE}, {10, 17, WHITE}, {11, 11, BLACK}, {20, 10, BLACK},
    {15, 9, BLACK}}},
  {"thick outline", function() DrawRect(10, 10, 10, 10, 0xFFFFFF, 3) end,
   {{12, 12, WHITE}, {13, 13, BLACK}, {17, 17, WHITE}, {16, 16, BLACK}}},
  {"line along a row, both ends", function() Line(3, 4, 12, 4, 0x00FF00) end,
   {{3, 4, GREEN}, {12, 4, GREEN}, {2, 4, BLACK}, {13, 4, BLACK}, {7, 3, BLACK}, {7, 5, BLACK}}},
  {"line along a column", function() Line(6, 20, 6, 2, 0xFFFFFF) end,
   {{6, 2, WHITE}, {6, 20, WHITE}, {6, 21, BLACK}, {5, 10, BLACK}, {7, 10, BLACK}}},
  {"line leaving the display", function() Line(-10, 29, 50, 29, 0xFF0000) end, {{0, 29, RED}, {39, 29, RED}}},
  {"pixel", function() Plot(7, 7, 0x0000FF); Plot(-1, 3, 0xFFFFFF); Plot(40, 3, 0xFFFFFF) end,
   {{7, 7, BLUE}, {6, 7, BLACK}, {8, 7, BLACK}, {7, 6, BLACK}, {0, 3, BLACK}, {39, 3, BLACK}}},
  {"translucent pixel", function() Plot(1, 1, 0x80FFFFFF) end, {{1, 1, 0xFF808080}}},
  {"filled circle", function() Circle(20, 15, 6, 0xFF0000) end,
   {{20, 15, RED}, {16, 15, RED}, {20, 11, RED}, {27, 15, BLACK}, {20, 22, BLACK}, {15, 10, BLACK}}},
  {"circle outline", function() Circle(20, 15, 6, 0xFF0000, false) end,
   {{20, 15, BLACK}, {17, 15, BLACK}, {28, 15, BLACK}}},
  {"circle clipped at the border", function() Circle(0, 0, 5, 0x00FF00) end, {{0, 0, GREEN}, {2, 2, GREEN}}},
  {"filled ellipse", function() Ellipse(20, 15, 12, 4, 0x0000FF) end,
   {{10, 15, BLUE}, {30, 15, BLUE}, {20, 12, BLUE}, {20, 10, BLACK}, {33, 15, BLACK}}},
  {"clear", function() FillRect(0, 0, 5, 5, 0xFF0000); Clear(0x00FF00) end, {{0, 0, GREEN}, {39, 29, GREEN}}},
  {"translucent clear blends on a display", function() Clear(0x0000FF); Clear(0x80FF0000) end,
   {{10, 10, 0xFF80007F}}},
}

OpenDisplay(1, 40, 30)
for _, case in ipairs(cases) do
  SelectDisplay(1)
  Clear(0x000000)
  case[2]()
  for _, p in ipairs(case[3]) do
    near(GetPixel(p[1], p[2]), p[3], string.format("%s at %d,%d", case[1], p[1], p[2]))
  end
end

-- An outline's edge pixels are partly covered: neither black nor the full colour.
Clear(0)
Circle(20, 15, 6, 0xFF0000, false)
local edge = (GetPixel(26, 15) >> 16) & 0xFF
T.ok(edge > 40, "circle outline reaches its radius, red " .. edge)
T.failsLike("outside the target", GetPixel, 40, 0)

-- Brushes drawn into the display: opaque, with alpha, alpha ignored, clipped.
local opaque = CreateBrush(nil, 4, 4, 0xFF00FF00)
WritePixel(opaque, 0, 0, 0xFF0000FF)
local glass = CreateBrush(nil, 4, 4, 0x80FF0000)
Clear(0x000000)
DrawBrush(opaque, 10, 10)
DrawBrush(glass, 20, 10)
DrawBrush(glass, 30, 10, false)
DrawBrush(opaque, -2, -2)
near(GetPixel(10, 10), BLUE, "brush's own first pixel")
near(GetPixel(13, 13), GREEN, "brush's last pixel")
near(GetPixel(14, 13), BLACK, "right of the brush")
near(GetPixel(21, 11), 0xFF800000, "brush with alpha blends")
near(GetPixel(31, 11), RED, "brush drawn without its alpha")
near(GetPixel(0, 0), GREEN, "brush clipped at the top left")
near(GetPixel(1, 1), GREEN, "brush clipped at the top left, last pixel")
near(GetPixel(2, 2), BLACK, "past the clipped brush")

-- Text in the host's fonts: ink inside the line box, none outside; widths grow with the text.
Clear(0x000000)
SetFont("Bitstream Vera Sans", 16)
local w1, h1 = TextExtent("Wide")
local w2 = TextExtent("WideWide")
T.ok(w1 > 20 and h1 >= 16, "extent of a word: " .. w1 .. " x " .. h1)
T.ok(math.abs(w2 - 2 * w1) <= 2, "twice the text is twice as wide")
DrawText(4, 6, "Wide", 0xFFFFFF)
local inkInside, inkOutside = 0, 0
for y = 0, 29 do
  for x = 0, 39 do
    if GetPixel(x, y) ~= BLACK then
      if x >= 3 and x <= 4 + w1 and y >= 5 and y <= 6 + h1 then inkInside = inkInside + 1 else inkOutside = inkOutside + 1 end
    end
  end
end
T.ok(inkInside > 30, "text leaves ink in its box: " .. inkInside)
T.eq(inkOutside, 0, "ink outside the text's box")
DrawText(0, 0, "ÄÖ€", 0xFFFFFF) -- UTF-8 beyond ASCII draws
T.failsLike("not valid UTF%-8", DrawText, 0, 0, "bad \xff", 0xFFFFFF)
T.failsLike('^Font "No such font" not found', SetFont, "No such font", 12)

-- A brush with alpha as the target keeps straight alpha; an opaque one stays opaque.
SelectBrush(glass)
Clear(0x000000, 0)
T.eq(ReadPixel(glass, 0, 0), 0, "cleared to transparent")
FillRect(1, 1, 2, 2, 0x80FF0000)
near(ReadPixel(glass, 1, 1), 0x80FF0000, "translucent fill on a transparent brush")
near(GetPixel(1, 1), 0x80FF0000, "GetPixel reads the brush")
FillRect(1, 1, 1, 1, 0x80FF0000)
near(ReadPixel(glass, 1, 1), 0xBFFF0000, "two translucent layers")
SelectBrush(opaque)
FillRect(0, 0, 2, 2, 0x80FFFFFF)
near(ReadPixel(opaque, 0, 0), 0xFF7F7FFF, "translucent white over an opaque blue pixel")
T.failsLike("cannot be drawn into itself", DrawBrush, opaque, 0, 0)

-- Copies are independent; the target goes with its brush.
local copy = CopyBrush(opaque, nil)
WritePixel(copy, 3, 3, 0xFF123456)
T.eq(ReadPixel(opaque, 3, 3), GREEN, "the original keeps its pixel")
T.eq(ReadPixel(copy, 3, 3), 0xFF123456, "the copy has the written pixel")
FreeBrush(opaque)
T.failsLike("has been freed", FillRect, 0, 0, 1, 1, 0)
SelectDisplay(1)
CloseDisplay(1)
T.failsLike("Nothing to draw into", FillRect, 0, 0, 1, 1, 0)

-- The picture: shapes, text and a brush on a display, saved as PNG.
OpenDisplay(2, 200, 120)
Clear(0x203040)
FillRect(10, 10, 60, 40, 0xE04030)
DrawRect(80, 10, 60, 40, 0xF0F0F0, 2)
Circle(170, 30, 20, 0x30C060)
Ellipse(170, 30, 25, 8, 0x80FFFF00)
Line(10, 60, 190, 110, 0xFFFFFF, 2)
SetFont("Bitstream Vera Serif", 18)
DrawText(12, 70, "Kestrune: größer", 0xFFFFFF)
DrawBrush(glass, 150, 80)
DrawBrush(copy, 160, 80)
local shot = DisplayToBrush(2, nil)
SaveBrush(shot, dir .. "/display-screenshot.png")
local back = LoadBrush(nil, dir .. "/display-screenshot.png")
T.eq(ReadPixel(back, 20, 20), 0xFFE04030, "the saved picture holds the rectangle")
for _, b in ipairs({shot, back, glass, copy}) do FreeBrush(b) end
CloseDisplay(2)
T.eq(HeldMemory(), 0, "brushes and displays hold no memory once freed")
print("picture: " .. dir .. "/display-screenshot.png")
