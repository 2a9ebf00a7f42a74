-- The PDF viewer's continuous pages, drag selection and Ctrl+wheel zoom,
-- driven by the robot on a twelve-page document this test writes: every page
-- stands in the canvas; the wheel past a page's end, Space, PageDown, Home
-- and End move through the document and the page number follows the view;
-- only the pages in view and a few around them stay rendered; Single page
-- shows one page. A drag over a page's words selects them (a band) and
-- Ctrl+C copies them; Ctrl+wheel zooms with the place under the pointer kept
-- there. A page of another size than the first lays the pages out anew as
-- it comes into view. At the window's scale 2 a page at 100 % is rendered at two pixels
-- per point. Argument: the viewer.
local T = dofile(os.getenv("KS_TESTLIB"))
local viewer = ...
Require("ferrolin")
Require("robot")
Require("sorvane")

local PAGES, MARGIN = 12, 16
local folder = os.getenv("KS_TEST_DATA") .. "/pdfview_scroll"
os.execute("mkdir -p '" .. folder .. "'")
local file = folder .. "/pages.pdf"
do -- twelve A5 pages, each with its words at the same place
  local doc = pdf.CreateDocument()
  local font = doc:GetFont("Helvetica")
  for n = 1, PAGES do
    local page = doc:AddPage()
    page:SetSize(HPDF_PAGE_SIZE_A5, HPDF_PAGE_PORTRAIT)
    page:BeginText()
    page:SetFontAndSize(font, 20)
    page:TextOut(40, 500, "words of page " .. n)
    page:EndText()
  end
  doc:SaveToFile(file)
  doc:Free()
end
local mixed = folder .. "/mixed.pdf"
do -- three pages, the second one landscape
  local doc = pdf.CreateDocument()
  for n = 1, 3 do doc:AddPage():SetSize(HPDF_PAGE_SIZE_A5, n == 2 and HPDF_PAGE_LANDSCAPE or HPDF_PAGE_PORTRAIT) end
  doc:SaveToFile(mixed)
  doc:Free()
end

local V
local pointSize -- page 1's size in points
local function settle() T.settle() end
local function key(target, name, mods)
  robot.Key(target, name, mods)
  settle()
end
local function rendered()
  local n = 0
  for _, shown in pairs(V.shownPages) do if shown.brush then n = n + 1 end end
  return n
end
-- A place of the virtual area in the canvas's view (the robot's pointer places).
local function inView(x, y) return x - V.scrollx, y - V.viewy end

local function continuous()
  T.eq(V.continuous, true, "continuous by default")
  local _, h = GetBrushSize(V.brush)
  T.eq(tiko.Get("page", "VirtHeight"), PAGES * (h + MARGIN) + MARGIN, "every page stacked, with margins")
  T.eq(V.tops[2], MARGIN + h + MARGIN, "page 2 under page 1")
  -- The wheel past page 1's end: page 2 comes up and the page number follows.
  local turns = 0
  while V.page == 1 and turns < 40 do
    robot.Mouse("page", 100, 100, "wheeldown")
    settle()
    turns = turns + 1
  end
  T.eq(V.page, 2, "the wheel past the page's end shows page 2")
  T.ok(V.viewy + MARGIN >= V.tops[2], "page 2's top has passed the view's top")
  T.eq(tiko.Get("pageinfo", "Text"), "Page 2 of 12", "the status bar follows")
  T.ok(V.shownPages[2] and V.shownPages[2].brush, "page 2 rendered as it came into view")
  -- Space pages the view on by its height, Shift+Space back.
  robot.Point("page", 30, 30) -- the page takes the keys
  settle()
  local y = V.viewy
  key("page", "space")
  T.ok(V.viewy > y + V.viewheight // 2 and V.viewy <= y + V.viewheight, "Space: about a view further")
  key("page", "space", "shift")
  T.eq(V.viewy, y, "Shift+Space: back")
  key("page", "end")
  T.eq(V.page .. " " .. tiko.Get("pageinfo", "Text"), "12 Page 12 of 12", "End: the last page")
  T.ok(not V.shownPages[1], "page 1 freed far from the view")
  T.ok(rendered() <= 5, "only the pages in view and a few around them rendered: " .. rendered())
  key("page", "home")
  T.eq(V.page .. " " .. V.viewy, "1 0", "Home: the first page at the top")
  key("page", "pagedown")
  T.eq(V.page .. " " .. V.viewy, "2 " .. (V.tops[2] - MARGIN), "PageDown: page 2 at the top")
  -- Single page: the page alone in the canvas; PageDown steps it.
  robot.Menu("single")
  settle()
  T.eq(V.continuous, false, "Single page on")
  T.eq(tiko.Get("page", "VirtHeight"), h + 2 * MARGIN, "one page in the canvas")
  key("page", "pagedown")
  T.eq(V.page .. " " .. tiko.Get("pageinfo", "Text"), "3 Page 3 of 12", "single page: PageDown")
  robot.Menu("single")
  settle()
  T.eq(tostring(V.continuous) .. " " .. V.page .. " " .. V.viewy, "true 3 " .. (V.tops[3] - MARGIN), "continuous again, on page 3")
end

-- The middle of a character of a rendered page (the page shown when none is given), in the virtual area.
local loaded = {} -- pages whose text this test loaded
local function charPlace(index, page)
  page = page or V.page
  if not loaded[page] then
    pdf.LoadPage(V.doc, page, 1)
    loaded[page] = true
  end
  local left, top, right, bottom = pdf.GetCharBox(V.doc, page, index)
  local w, h = GetBrushSize(V.shownPages[page].brush)
  local x, y = pdf.PageToDevice(V.doc, page, 0, 0, w, h, 0, (left + right) / 2, (top + bottom) / 2)
  return V.left + x, V.tops[page] + y
end

local function dragSelect()
  local words = "words of page 3"
  local x1, y1 = charPlace(0)
  local x2, y2 = charPlace(4)
  local a, b = inView(x1, y1)
  local c, d = inView(x2, y2)
  local boxLeft, boxTop = robot.Box("page")
  local before = robot.Pixel("main", boxLeft + a, boxTop + b)
  robot.Mouse("page", a, b, "leftdown")
  robot.Mouse("page", (a + c) // 2, d)
  robot.Mouse("page", c, d)
  robot.Mouse("page", c, d, "leftup")
  settle()
  T.eq(V.selection and V.selection.page .. " " .. V.selection.index .. " " .. V.selection.length, "3 0 5",
       "a drag over the first word selects it")
  T.eq(tiko.Get("message", "Text"), "5 characters selected", "the status bar tells")
  T.ok(#V.selection.rects > 0, "the selection's band has its place")
  T.ok(robot.Pixel("main", boxLeft + a, boxTop + b) ~= before, "the band is drawn over the word")
  key("page", "c", "control")
  T.eq(robot.Clipboard(), words:sub(1, 5), "Ctrl+C copies the word")
  -- Backwards, over the whole line.
  local x3, y3 = charPlace(#words - 1)
  local e, f = inView(x3, y3)
  robot.Mouse("page", e, f, "leftdown")
  robot.Mouse("page", a, b)
  robot.Mouse("page", a, b, "leftup")
  settle()
  key("page", "c", "control")
  T.eq(robot.Clipboard(), words, "a drag back over the line copies it all")
  -- A click without a drag keeps the selection and selects nothing new.
  robot.Point("page", a, b)
  settle()
  T.eq(V.selection.length, #words, "a click is no drag")
end

-- In continuous mode a drag from page 3's last word to page 4's first
-- selects across the page break; Ctrl+C copies both parts, a line apart.
local function crossDrag()
  for _ = 1, 4 do robot.Menu("zoomout") end -- pages 2 to 4 in view
  settle()
  T.eq(V.zoom, 0.33, "zoomed out")
  key("page", "home")
  key("page", "pagedown")
  T.eq(V.page, 2, "page 2 at the top")
  local a, b = inView(charPlace(9, 3)) -- "p" of "page 3"
  local c, d = inView(charPlace(4, 4)) -- "s" of page 4's "words"
  local e, f = inView(charPlace(9, 2)) -- "p" of "page 2"
  T.ok(f >= 0 and d < V.viewheight, "the words of pages 2 to 4 in view")
  local boxLeft, boxTop = robot.Box("page")
  local before = robot.Pixel("main", boxLeft + c, boxTop + d)
  robot.Mouse("page", a, b, "leftdown")
  robot.Mouse("page", a, (b + d) // 2)
  robot.Mouse("page", c, d)
  robot.Mouse("page", c, d, "leftup")
  settle()
  local parts = {}
  for _, part in ipairs(V.selection.parts) do parts[#parts + 1] = part.page .. " " .. part.index .. " " .. part.length end
  T.eq(table.concat(parts, ", "), "3 9 6, 4 0 5", "the rest of page 3 and the start of page 4")
  T.eq(tiko.Get("message", "Text"), "11 characters selected", "the status bar counts both")
  T.ok(robot.Pixel("main", boxLeft + c, boxTop + d) ~= before, "the band is drawn on page 4 too")
  key("page", "c", "control")
  T.eq(robot.Clipboard(), "page 3\nwords", "Ctrl+C copies across the page break")
  -- Back from page 4 to page 2: the pages between are selected whole.
  robot.Mouse("page", c, d, "leftdown")
  robot.Mouse("page", e, f)
  robot.Mouse("page", e, f, "leftup")
  settle()
  parts = {}
  for _, part in ipairs(V.selection.parts) do parts[#parts + 1] = part.page .. " " .. part.index .. " " .. part.length end
  T.eq(table.concat(parts, ", "), "2 9 6, 3 0 15, 4 0 5", "a drag back over a whole page")
  for _ = 1, 4 do robot.Menu("zoomin") end
  settle()
  T.eq(V.zoom, 1, "zoomed in again")
end

-- In Single page mode the wheel past the page's end turns to the next page,
-- at its top, and past its start to the previous one, at its end; the first
-- and last pages stay.
local function singleWheel()
  robot.Menu("single")
  settle()
  local function wheelUntilTurn(direction, most)
    local page, turns, edge = V.page, 0, nil
    while V.page == page and turns < (most or 60) do
      local height = tiko.Get("page", "VirtHeight")
      edge = direction == "wheeldown" and V.viewy + V.viewheight >= height - 1 or direction == "wheelup" and V.viewy == 0
      robot.Mouse("page", 100, 100, direction)
      settle()
      turns = turns + 1
    end
    return edge
  end
  local page = V.page
  T.ok(wheelUntilTurn("wheeldown"), "the page turns only with the view at its end")
  T.eq(V.page .. " " .. V.viewy, (page + 1) .. " 0", "the next page, at its top")
  T.ok(wheelUntilTurn("wheelup"), "back only with the view at the page's start")
  T.eq(V.page, page, "the previous page")
  T.ok(V.viewy > 0 and V.viewy + V.viewheight >= tiko.Get("page", "VirtHeight") - 1, "at its end")
  key("page", "home")
  wheelUntilTurn("wheelup", 3)
  T.eq(V.page .. " " .. V.viewy, "1 0", "the first page stays")
  key("page", "end")
  wheelUntilTurn("wheeldown", 3)
  T.eq(V.page, PAGES, "the last page stays")
  robot.Menu("single")
  settle()
  T.eq(V.continuous, true, "continuous again")
end

local function ctrlWheel()
  local x, y = charPlace(6) -- "o" of "of"
  local a, b = inView(x, y)
  local left, top = V.left, V.tops[V.page]
  local px, py = x - left, y - top
  local viewy = V.viewy
  robot.Mouse("page", a, b, "wheelup", "ctrl")
  settle()
  T.eq(V.zoom, 1.25, "Ctrl+wheel up zooms in")
  local nx, ny = charPlace(6)
  T.ok(math.abs((ny - V.viewy) - b) <= 2, string.format("the place stays under the pointer: %d against %d",
                                                       ny - V.viewy, b))
  T.ok(math.abs(py * 1.25 - (ny - V.tops[V.page])) <= 2, "the character at its place on the larger page")
  robot.Mouse("page", a, b, "wheeldown", "ctrl")
  settle()
  T.eq(V.zoom, 1, "Ctrl+wheel down zooms out")
  viewy = V.viewy
  robot.Mouse("page", a, b, "wheeldown")
  settle()
  T.eq(V.zoom, 1, "the wheel alone does not zoom")
  T.eq(V.viewy, viewy + 3 * 24, "it scrolls three steps")
  local failed = 0 -- requesters of callbacks that failed (the plugin's own, titled "Ferrolin")
  for _, r in ipairs(robot.Requests()) do if r.title == "Ferrolin" then failed = failed + 1 end end
  T.eq(failed, 0, "no callback error")
end

PDFVIEW_STEPS = function()
  V = pdfview
  tiko.Set("path", "Text", file)
  robot.Key("path", "return")
  settle()
  T.eq(V.file .. " " .. V.pages, file .. " " .. PAGES, "opened")
  continuous()
  dragSelect()
  crossDrag()
  ctrlWheel()
  singleWheel()
  pointSize = V.sizes[1]
  -- The landscape page comes into view: the pages below it move up to its height.
  tiko.Set("path", "Text", mixed)
  robot.Key("path", "return")
  settle()
  T.eq(V.file, mixed, "the mixed document opened")
  local turns = 0
  while V.page < 3 and turns < 60 do
    robot.Mouse("page", 100, 100, "wheeldown")
    settle()
    turns = turns + 1
  end
  local w2, h2 = GetBrushSize(V.shownPages[2].brush)
  local _, h3 = GetBrushSize(V.shownPages[3].brush)
  T.ok(w2 > h2, "page 2 is landscape: " .. w2 .. "x" .. h2)
  T.eq(V.tops[3], V.tops[2] + h2 + MARGIN, "page 3 right under the landscape page")
  T.eq(tiko.Get("page", "VirtHeight"), V.tops[3] + h3 + MARGIN, "the column as long as its pages")
end
dofile(viewer)

local code, out = T.runHost(string.format([[
Require("robot")
PDFVIEW_STEPS = function()
  tiko.Set("path", "Text", %q)
  robot.Key("path", "return")
  for _ = 1, 500 do if CheckEvents() == 0 and robot.Pending() == 0 then break end end
  local w, h = GetBrushSize(pdfview.brush)
  print(string.format("scale %%d, %%s, page %%dx%%d", tiko.Get("page", "Scale"), tiko.Get("zoominfo", "Text"), w, h))
end
dofile(%q)]], file, viewer), "--headless", "KESTRUNE_SCALE=2")
T.eq(code, 0, "the viewer at scale 2 ends normally: " .. out)
T.ok(out:find(string.format("scale 200, 100 %%, page %dx%d", 2 * pointSize[1], 2 * pointSize[2]), 1, true),
     "at scale 2 the page at 100 % has two pixels per point: " .. out)
