-- A display shown by a plugin: the refreshes of kinds 0 to 4 reach the attached plugin once per turn of the
-- loop, in order and with the right data; a repaint sends everything; attaching, detaching, closing.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("viewprobe")

-- The numbers a refresh carried, as a text: "kind:n1,n2,...".
local function text(r)
  local t = {}
  for i = 2, #r do t[#t + 1] = string.format(i == #r and r[1] >= 1 and r[1] <= 3 and "%06X" or "%d", r[i]) end
  return r[1] .. ":" .. table.concat(t, ",")
end

local function turn() CheckEvents() return viewprobe.Refreshes() end

local function expect(refreshes, texts, what)
  local got = {}
  for i, r in ipairs(refreshes) do got[i] = text(r) end
  T.eq(table.concat(got, " "), table.concat(texts, " "), what)
end

-- An area refresh points at the display's own pixels: format 10, rows of the display's width, a raw buffer.
local function area(x, y, w, h, dw, dh) return string.format("0:1,10,%d,%d,%d,%d,%d,%d,%d,%d,0", dw, dh, x, y, x, y, w, h) end

T.eq(viewprobe.Attach(1), nil, "no display 1 yet")
OpenDisplay(1, 32, 24)
FillRect(0, 0, 4, 4, 0xFFFFFF) -- before anything is attached: nobody hears of it
local w, h = viewprobe.Attach(1)
T.eq(w * 100 + h, 3224, "attach answers the size")
T.eq(DisplayAttached(1), true, "the display knows it is shown")
T.eq(viewprobe.Attach(1), nil, "a second attachment is refused")
T.eq(#turn(), 0, "nothing drawn, nothing sent")

FillRect(2, 3, 4, 5, 0x112233)
Line(0, 10, 31, 10, 0x445566)
Plot(7, 8, 0xABCDEF)
Circle(16, 12, 2, 0xFF0000)
T.eq(#viewprobe.Refreshes(), 0, "changes wait for the loop's turn")
local got = turn()
expect(got, {"1:2,3,4,5,112233", "2:0,10,31,10,445566", "3:7,8,ABCDEF", area(13, 9, 7, 7, 32, 24)},
       "one refresh of each kind, in drawing order")
-- The area's pixels are the display's.
local i = 1
for y = 9, 15 do
  for x = 13, 19 do
    T.eq(got[4].pixels[i], GetPixel(x, y), string.format("area pixel %d,%d", x, y))
    i = i + 1
  end
end

-- Coalescing inside a turn, and cutting at the display's border.
local cases = {
  {"consecutive areas become their bounding box", function() Circle(5, 5, 2, 0xFF) Circle(20, 15, 2, 0xFF) end,
   {area(2, 2, 22, 17, 32, 24)}},
  {"areas with a rectangle between stay apart",
   function() Circle(5, 5, 2, 0xFF) FillRect(0, 0, 1, 1, 0x010203) Circle(20, 15, 2, 0xFF) end,
   {area(2, 2, 7, 7, 32, 24), "1:0,0,1,1,010203", area(17, 12, 7, 7, 32, 24)}},
  {"a translucent rectangle is an area", function() FillRect(1, 2, 3, 4, 0x80FFFFFF) end, {area(1, 2, 3, 4, 32, 24)}},
  {"a rectangle cut at the top left", function() FillRect(-2, -3, 5, 5, 0x00FF00) end, {"1:0,0,3,2,00FF00"}},
  {"a diagonal line is an area", function() Line(0, 0, 3, 2, 0xFFFFFF) end, {area(0, 0, 5, 4, 32, 24)}},
  {"a line leaving the display is an area", function() Line(-4, 5, 40, 5, 0xFFFFFF) end, {area(0, 5, 32, 1, 32, 24)}},
  {"a pixel outside sends nothing", function() Plot(-1, 0, 0xFFFFFF) Plot(32, 0, 0xFFFFFF) end, {}},
  {"a clear is one rectangle", function() Clear(0x102030) end, {"1:0,0,32,24,102030"}},
  {"text beyond the right edge sends nothing", function() DrawText(40, 0, "far right", 0xFFFFFF) end, {}},
}
for _, case in ipairs(cases) do
  case[2]()
  expect(turn(), case[3], case[1])
end
-- Many changes in one turn become one area.
for k = 0, 99 do Plot(k % 32, k // 32, 0x00FF00) end
expect(turn(), {area(0, 0, 32, 4, 32, 24)}, "a hundred pixels become one area")

-- A size change goes first, then the whole display; the picture stays at the top left.
FillRect(0, 0, 2, 2, 0xFF00FF)
ResizeDisplay(1, 40, 30)
T.eq(GetPixel(1, 1), 0xFFFF00FF, "the picture is kept")
T.eq(GetPixel(39, 29), 0xFF000000, "new parts are black")
FillRect(35, 25, 2, 2, 0x00FFFF)
expect(turn(), {"4:40,30", area(0, 0, 40, 30, 40, 30)}, "resize: size, then everything")

-- A repaint sends the whole display at once, without waiting for a turn, and takes the pending changes along.
FillRect(1, 1, 1, 1, 0x123456)
T.eq(viewprobe.Repaint(), 0, "repaint answers 0")
got = viewprobe.Refreshes()
expect(got, {area(0, 0, 40, 30, 40, 30)}, "repaint")
T.eq(#got[1].pixels, 1200, "every pixel")
T.eq(got[1].pixels[1 * 40 + 2], 0xFF123456, "with the latest drawing")
T.eq(#turn(), 0, "nothing left for the turn")

-- The widget resizes the display: the script hears of it, and the widget gets the new size next turn.
local sized
InstallEventHandler{DisplaySize = function(e) sized = string.format("%d:%dx%d", e.display, e.width, e.height) end}
T.eq(viewprobe.Resize(20, 10), 0, "the widget's resize")
expect(turn(), {"4:20,10", area(0, 0, 20, 10, 20, 10)}, "the widget's resize is sent back as size and whole")
T.eq(sized, "1:20x10", "the script's DisplaySize event")
w, h = GetDisplaySize(1)
T.eq(w * 100 + h, 2010, "the display's new size")
T.eq(viewprobe.Resize(0, 10), 1055, "a size of 0 is refused")

-- Detached: nothing more is sent; attached again: it starts afresh.
viewprobe.Detach()
T.eq(DisplayAttached(1), false, "detached")
FillRect(0, 0, 5, 5, 0xFFFFFF)
T.eq(#turn(), 0, "nothing sent after detaching")
viewprobe.Attach(1)
FillRect(0, 0, 1, 1, 0xFFFFFF)
expect(turn(), {"1:0,0,1,1,FFFFFF"}, "attached again")

-- Closing the display under an attachment: the handle stays valid but refuses work until detached.
CloseDisplay(1)
T.eq(viewprobe.Repaint(), 1055, "repaint of a closed display")
T.eq(viewprobe.Resize(10, 10), 1055, "resize of a closed display")
T.eq(viewprobe.Input(0, 1, 1), 1055, "input to a closed display")
T.eq(#turn(), 0, "a closed display sends nothing")
viewprobe.Detach()
T.eq(HeldMemory(), 0, "display and attachment freed")

-- A display left open and attached at the end is freed by the host (the exit's memory report stays empty).
OpenDisplay(3, 8, 8)
viewprobe.Attach(3)
