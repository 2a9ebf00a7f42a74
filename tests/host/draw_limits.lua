-- Drawing at the limits: a brush with alpha keeps every pixel no command touched exactly; sizes, places and
-- radii far past the target (and past 32 bits) draw what lies on the target and finish; allocations past the
-- memory there is are refused with error 1000; many fonts leave the heap flat.
local T = dofile(os.getenv("KS_TESTLIB"))
local sanitized = (...) == "1"

local W, H = 16, 12
-- Straight-alpha pixels a premultiplied round trip would change, and the ones it keeps.
local palette = {0x10123456, 0x01FF8040, 0x80FFFFFF, 0x00000000, 0xFE010203, 0x7F00FF7F}
local function original(x, y) return palette[(x * 7 + y * 3) % #palette + 1] end

local function fresh_brush()
  local b = CreateBrush(nil, W, H, 0)
  for y = 0, H - 1 do for x = 0, W - 1 do WritePixel(b, x, y, original(x, y)) end end
  return b
end

-- Every pixel outside the box (left, top, right, bottom; inclusive) is exactly as written, and GetPixel reads
-- what ReadPixel reads.
local function check_kept(b, box, what)
  for y = 0, H - 1 do
    for x = 0, W - 1 do
      local p = ReadPixel(b, x, y)
      T.eq(GetPixel(x, y), p, string.format("%s: GetPixel at %d,%d", what, x, y))
      local outside = x < box[1] or x > box[3] or y < box[2] or y > box[4]
      if outside and p ~= original(x, y) then
        error(string.format("%s: pixel %d,%d was %08X, is %08X", what, x, y, original(x, y), p), 2)
      end
    end
  end
end

local stamp = CreateBrush(nil, 2, 2, 0x8000FF00)
-- {what, drawing, box it may change, a pixel it covers fully and its colour (or nil)}
local commands = {
  {"reading only", function() GetPixel(0, 0) end, {W, H, -1, -1}},
  {"FillRect", function() FillRect(3, 2, 4, 3, 0xFF0000) end, {3, 2, 6, 4}, {4, 3, 0xFFFF0000}},
  {"translucent FillRect", function() FillRect(3, 2, 4, 3, 0x80FF0000) end, {3, 2, 6, 4}},
  {"DrawRect", function() DrawRect(2, 2, 5, 5, 0x0000FF) end, {2, 2, 6, 6}, {2, 4, 0xFF0000FF}},
  {"Line", function() Line(1, 1, 6, 4, 0x00FF00, 1) end, {0, 0, 7, 5}},
  {"Line along a row", function() Line(2, 9, 12, 9, 0xFFFFFF) end, {2, 9, 12, 9}, {7, 9, 0xFFFFFFFF}},
  {"Plot", function() Plot(5, 5, 0x123456) end, {5, 5, 5, 5}, {5, 5, 0xFF123456}},
  {"Circle", function() Circle(8, 6, 2, 0xFF00FF) end, {5, 3, 11, 9}, {8, 6, 0xFFFF00FF}},
  {"Circle outline", function() Circle(8, 6, 3, 0xFF00FF, false) end, {4, 2, 12, 10}},
  {"Ellipse", function() Ellipse(8, 6, 4, 2, 0x00FFFF) end, {3, 3, 13, 9}, {8, 6, 0xFF00FFFF}},
  {"DrawBrush", function() DrawBrush(stamp, 10, 3) end, {10, 3, 11, 4}},
  {"DrawText", function() SetFont("Bitstream Vera Sans", 8); DrawText(1, 1, "i", 0xFFFFFF) end, {0, 0, 5, 12}},
}
for _, c in ipairs(commands) do
  local b = fresh_brush()
  SelectBrush(b)
  c[2]()
  check_kept(b, c[3], c[1])
  if c[4] then T.eq(ReadPixel(b, c[4][1], c[4][2]), c[4][3], c[1] .. ": a covered pixel") end
  FreeBrush(b)
end
FreeBrush(stamp)
-- Clear gives a brush with alpha exactly the word asked for, even where the old pixel premultiplies the same.
local cleared = CreateBrush(nil, 2, 1, 0x10103050)
SelectBrush(cleared)
for _, word in ipairs({{0x123456, 0x10}, {0xFF8040, 0x01}, {0x123456, 0}}) do
  Clear(word[1], word[2])
  T.eq(ReadPixel(cleared, 1, 0), (word[2] << 24) | word[1], string.format("cleared to %06X, alpha %d", word[1], word[2]))
end
FreeBrush(cleared)

-- Far and huge: on a black 40 x 30 display, {what, drawing, pixels and their colours}.
local BLACK, RED = 0xFF000000, 0xFFFF0000
local far = {
  {"width past 32 bits", function() FillRect(0, 0, (1 << 32) + 1, 1, RED) end, {{0, 0, RED}, {39, 0, RED}}},
  {"width past cairo's range", function() FillRect(-8400000, 1, 16800001, 1, RED) end,
   {{0, 1, RED}, {39, 1, RED}, {0, 2, BLACK}}},
  {"place past 32 bits", function() Plot(1 << 32, 0, RED); FillRect(1 << 32, 0, 5, 5, RED) end, {{0, 0, BLACK}}},
  {"place at the end of the integers", function() FillRect(math.maxinteger, 0, math.maxinteger, 5, RED) end,
   {{39, 0, BLACK}}},
  {"rectangle from far left to far right", function() FillRect(math.mininteger, 3, math.maxinteger, 1, RED) end,
   {{0, 3, BLACK}}},
  {"outline past 32 bits", function() DrawRect(-(1 << 40), 2, 1 << 41, 10, RED, 1 << 40) end,
   {{0, 2, RED}, {39, 11, RED}}},
  {"line between far places", function() Line(-(1 << 40), 5, 1 << 40, 5, RED) end,
   {{0, 5, RED}, {39, 5, RED}, {20, 4, BLACK}, {20, 6, BLACK}}},
  {"line at a column past 32 bits", function() Line(1 << 32, 0, 1 << 32, 29, RED) end, {{0, 10, BLACK}}},
  {"line of huge thickness", function() Line(0, 0, 1, 1, RED, 1e60) end, {{0, 0, RED}, {39, 29, RED}}},
  {"filled circle of radius 1e60", function() Circle(20, 15, 1e60, RED) end, {{0, 0, RED}, {39, 29, RED}}},
  {"circle outline of radius 1e60", function() Circle(20, 15, 1e60, RED, false) end, {{20, 15, BLACK}}},
  {"ellipse of radius 1e30", function() Ellipse(20, 15, 1e30, 3, RED) end,
   {{0, 15, RED}, {39, 13, RED}, {0, 12, BLACK}, {20, 11, BLACK}}},
  {"outline of a circle a million pixels wide", function() Circle(20 - 1000000, 15, 1000000, RED, false) end,
   {{20, 15, RED}, {21, 15, BLACK}, {19, 15, BLACK}}},
  {"filled circle a million pixels wide", function() Circle(20 - 1000000, 15, 1000000, RED) end,
   {{19, 15, RED}, {21, 15, BLACK}}},
  {"outline of a circle beyond cairo's range", function() Circle(20 - 5000000, 15, 5000000, RED, false) end,
   {{20, 15, RED}, {21, 15, BLACK}, {19, 15, BLACK}}},
  {"filled circle beyond cairo's range", function() Circle(20 - 5000000, 15, 5000000, RED) end,
   {{20, 15, RED}, {0, 15, RED}, {21, 15, BLACK}}},
  {"text far away", function() DrawText(1e300, -1e300, "far", 0xFFFFFF) end, {{0, 0, BLACK}}},
}
OpenDisplay(1, 40, 30)
for _, c in ipairs(far) do
  Clear()
  c[2]()
  for _, p in ipairs(c[3]) do T.eq(GetPixel(p[1], p[2]), p[3], string.format("%s at %d,%d", c[1], p[1], p[2])) end
end
for _, bad in ipairs({{Circle, 1, 1, math.huge, RED}, {Circle, 0 / 0, 1, 5, RED}, {Line, 0, 0, 5, 5, RED, math.huge},
                      {Ellipse, 1, 1, 5, -1, RED}}) do
  T.failsLike("bad argument", table.unpack(bad))
end
CloseDisplay(1)
local small = CreateBrush(nil, 4, 4)
T.failsLike("Cannot transform brush to 4e%+300 x 4e%+300 pixels", TransformBrush, small, 1e300, 0, 0, 1e300)
T.failsLike("height out of range", ScaleBrush, small, 1, 1 << 40)
T.eq(table.concat({GetBrushSize(small)}, "x"), "4x4", "a refused transformation leaves the brush")
FreeBrush(small)

-- Fonts: setting a font and drawing with it again and again holds no more memory.
local b = CreateBrush(nil, 64, 16)
SelectBrush(b)
local names = {"Bitstream Vera Sans", "Bitstream Vera Serif", "Bitstream Vera Sans Mono"}
local function pairs_of(n)
  for i = 1, n do
    SetFont(names[i % 3 + 1], 8 + i % 5)
    DrawText(0, 0, "Ag", 0xFFFFFF)
  end
end
pairs_of(100)
local before = HeapInUse()
pairs_of(10000)
local growth = HeapInUse() - before
T.ok(before > 0 and growth < 64 * 1024, "10,000 fonts set and drawn hold no more memory (grew by " .. growth .. ")")
FreeBrush(b)

-- Out of memory: under a limit on the address space, sizes past it are refused with 1000 and the host goes on.
if not sanitized then -- the address sanitizer reserves more address space than any limit leaves
  local code, out = T.runHost([[
    local ok, err = pcall(CreateBrush, nil, 20000, 20000)
    print("brush", ok, err)
    OpenDisplay(1, 15000, 15000)
    ok, err = pcall(DisplayToBrush, 1, nil)
    print("copy", ok, err)
    CloseDisplay(1)
    print("after", pcall(CreateBrush, nil, 100, 100))
  ]], "", "ulimit -v 1300000;")
  T.eq(code, 0, "the host ends normally under a memory limit: " .. out)
  T.ok(out:find("brush\tfalse\tOut of memory!", 1, true), "a huge brush is refused: " .. out)
  T.ok(out:find("copy\tfalse\tOut of memory!", 1, true), "a copy of a huge display is refused: " .. out)
  T.ok(out:find("after\ttrue", 1, true), "small brushes still work: " .. out)
end
T.eq(HeldMemory(), 0, "nothing held")
