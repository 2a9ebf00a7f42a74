-- A PDF viewer: the pages of a document on a scroll canvas, its bookmarks in
-- a tree, its links clickable, its text searchable.
--
-- Run it with:  build/bin/kestrune examples/pdfview.lua [FILE.pdf]
--
-- Open a file with File/Open… (Ctrl+O), the toolbar's Open, the File field
-- (Return opens the name typed) or by dropping it on the page area; F5 or
-- Ctrl+R reads it again. A locked file asks for its password. The pages stand
-- one under the other (View/Single page shows one alone): the wheel, the
-- arrows, Space and Shift+Space scroll through them, PageUp/PageDown step the
-- pages, Home/End go to the first and last; Ctrl++ and Ctrl+- zoom (and
-- Ctrl+wheel, around the pointer), Ctrl+0 is 100 %, View fits the page to the
-- window (following it as it is resized). A drag over the pages selects
-- their text; with Single page the wheel past a page's end or start turns
-- the page. Click a bookmark to go to its page (the tree lights the section
-- shown; double-click the lit one), a link on the page to follow it;
-- Alt+Left and Alt+Right go back and forward over those jumps. A click on the
-- page gives it the keys. Ctrl+F goes to the search field (Escape back);
-- Return, F3 and Ctrl+G find the next match, Shift+Return and Shift+F3 the
-- previous one. Ctrl+A selects the page's text, Ctrl+C copies the selection.
--
-- The pdf library (sorvane) reads and renders; the tiko library (ferrolin)
-- shows the window. Documents are read by an engine that runs in a process
-- of its own, so a broken file is an error message, never a crash.

Require("ferrolin")
Require("sorvane")

SetAppInfo{title = "PDF viewer", version = "1.0", author = "The Ferrolin developers",
           description = "Shows PDF documents: pages, bookmarks, links and search"}

local lastId = 0 -- each document opened gets the next id of the pdf library
local MARGIN = 16 -- grey border around the page on the canvas
local ZOOMS = {0.25, 0.33, 0.5, 0.67, 0.75, 1, 1.25, 1.5, 2, 3, 4}

-- Everything the viewer knows about the open document. A test may read it.
pdfview = {
  doc = 0,        -- the document's id in the pdf library
  file = nil,     -- the open file, nil when none
  pages = 0,      -- its page count
  page = 0,       -- the page shown
  zoom = 1,       -- the zoom: pixels of the look per point (the window's scale times it gives the brush's pixels)
  scale = 1,      -- the window's scale: pixels of the page area per pixel of the look
  fit = nil,      -- "width" or "page" while the zoom follows the window
  pageWidth = 0,  -- the page's size in points (the zoom's base)
  pageHeight = 0,
  brush = nil,    -- the page rendered at the zoom (a vector brush)
  links = {},     -- the page's links, in pixels of the brush
  continuous = true, -- every page stacked in the canvas (else the page shown alone)
  shownPages = {}, -- page -> {brush, links, error} of the pages rendered (those in view and a few around)
  sizes = {},     -- page -> {width, height} in points, of the pages rendered so far
  tops = {},      -- page -> its top in the canvas's virtual area, in pixels
  collapsed = {}, -- bookmark folders the person closed (id -> true)
  back = {},      -- pages left by a link or bookmark jump, the last one last
  forward = {},   -- pages Back left, for Forward
  targets = {},   -- bookmark id -> page number
  matches = {},   -- search hits of the whole document: {page, index, length}
  match = 0,      -- the hit shown
  left = MARGIN,  -- where the page stood in the view when last painted
  painted = 0,    -- the page painted last
  scrollx = 0,    -- the view's place relative to the page shown (its top less the margin) when last painted
  scrolly = 0,
  viewy = 0,      -- the view's top in the virtual area when last painted
}
local V = pdfview
local textLoaded = {} -- pages whose text the pdf library holds
local fittedFor = {0, 0} -- the canvas size the fitted zoom was computed for
local refitQueued = false -- a check of the fitted zoom waits in the event queue

-- -------------------------------------------------------------------- layout
-- In continuous mode every page stands in the canvas, one under the other
-- with a margin between them; otherwise only the page shown. A page's size
-- is known once it was rendered; until then it is taken as the first
-- rendered page's.
local KEEP = 2 -- rendered pages kept beyond those in view, on each side
local fillQueued, followQueued = false, false -- user events waiting in the queue
local markPage -- places the marks on a rendered page (below)
local readLinks -- reads a page's links (below)

-- A page's links, read from the document when first asked for (a click, or
-- a look at them): showing a page needs none of them.
local function lazyLinks(page)
  local links = {}
  return setmetatable(links, {
    __index = function(_, key)
      readLinks(page)
      return rawget(links, key)
    end,
    __len = function()
      readLinks(page)
      return rawlen(links)
    end,
  })
end

-- A size in points at a zoom, in pixels of the page area (at the window's
-- scale, so a page at 100 % is as large to the eye, and as sharp, on a
-- high-resolution desktop as elsewhere).
local function sized(width, height, zoom)
  return math.floor(width * zoom * V.scale + 0.5), math.floor(height * zoom * V.scale + 0.5)
end

-- A page's size in pixels at the zoom (a page not rendered yet: the size of
-- the first page rendered).
local function pagePixels(page)
  local size = V.sizes[page] or V.firstSize or {V.pageWidth, V.pageHeight}
  return sized(size[1], size[2], V.zoom)
end

-- The pages in the canvas.
local function pageRange()
  if V.continuous then return 1, V.pages end
  return V.page, V.page
end

-- Each page's top in the virtual area, and the virtual area's size: laid
-- out again only when the zoom, the mode, the page alone in the canvas or a
-- page's size changed (a page step in a long document costs no walk over
-- its pages).
local laidOut = {} -- what the tops were laid out for, and the size they gave
local function layout()
  local first, last = pageRange()
  local key = table.concat({V.zoom, V.scale, first, last, V.sizesChanged or 0}, " ")
  if laidOut.key == key and V.tops[first] then return laidOut.w, laidOut.h end
  local y, widest = MARGIN, 1
  V.tops = {}
  for page = first, last do
    local w, h = pagePixels(page)
    V.tops[page] = y
    y, widest = y + h + MARGIN, math.max(widest, w)
  end
  laidOut = {key = key, w = widest + 2 * MARGIN, h = math.max(1, y)}
  return laidOut.w, laidOut.h
end

-- The page at a height of the virtual area (the last one whose top, less the margin, is above it).
local function pageAt(y)
  local low, high = pageRange()
  if not V.tops[low] or not V.tops[high] then layout() end -- a page or mode the tops were not laid out for
  while low < high do
    local mid = (low + high + 1) // 2
    if V.tops[mid] - MARGIN <= y then low = mid else high = mid - 1 end
  end
  return low
end

-- The first and last page in a band of the virtual area.
local function pagesIn(y, height)
  local first, last = pageAt(y), pageAt(y + height - 1)
  return first, last
end

-- Where a page stands across the view: centred when narrower than it.
local function pageLeft(width) return math.max(MARGIN, ((V.viewwidth or 0) - width) // 2) end

-- The view's top for the page shown's top (its margin above it).
local function pageTop() return (V.tops[V.page] or MARGIN) - MARGIN end

-- ------------------------------------------------------------------- painting
-- The canvas keeps no picture: it asks for the visible part whenever it is
-- drawn. Each page in view is drawn from its brush at its place less the
-- scroll position, with the search hits and the selection on it; a page not
-- rendered yet is a white sheet until the loop turns and renders it.
-- (Paint only draws: commands that change objects are refused while the
-- window is being drawn, so what it finds to do waits in the event queue.)
local function paint(e)
  SelectBrush(e.brush)
  Clear(0x6E737A)
  V.painted = V.page -- the page on the screen (0: none)
  V.viewwidth, V.viewheight, V.viewy = e.viewwidth, e.viewheight, e.scrolly
  if not V.file or V.pages == 0 or (not V.continuous and not V.brush) then
    SetFont("Bitstream Vera Sans", 14)
    DrawText(24, 24, V.pageError or "Open a PDF file with File/Open… or drop one here.", 0xF0F0F0)
    return
  end
  V.scrollx, V.scrolly = e.scrollx, e.scrolly - pageTop()
  -- A new canvas size while the zoom follows the window: the fitted zoom is
  -- checked once the loop turns (a resize by dragging paints many sizes:
  -- only the last one counts).
  if V.fit and not refitQueued then
    local width, height = tiko.Get("page", "Width"), tiko.Get("page", "Height")
    if width ~= fittedFor[1] or height ~= fittedFor[2] then
      refitQueued = true
      PostUserEvent("refit")
    end
  end
  local first, last = pagesIn(e.scrolly, e.viewheight)
  local missing = false
  for page = first, last do
    local shown = V.shownPages[page]
    local w, h = pagePixels(page)
    if shown and shown.brush then w, h = GetBrushSize(shown.brush) end
    local x, y = pageLeft(w) - e.scrollx, V.tops[page] - e.scrolly
    if page == V.page then V.left = pageLeft(w) end
    FillRect(x + 3, y + 3, w, h, 0x4A4E54) -- shadow
    if shown and shown.brush then
      DrawBrush(shown.brush, x, y)
      for i, m in ipairs(V.matches) do
        if m.page == page then
          local colour = i == V.match and 0x80FF8000 or 0x60FFD000
          for _, r in ipairs(m.rects or {}) do FillRect(x + r.x, y + r.y, r.w, r.h, colour) end
        end
      end
      for _, part in ipairs(V.selection and V.selection.parts or {}) do -- the selected text: a blue band over each line
        if part.page == page then
          for _, r in ipairs(part.rects or {}) do FillRect(x + r.x, y + r.y, r.w, r.h, 0x603874D8) end
        end
      end
    else
      FillRect(x, y, w, h, 0xFFFFFF)
      if shown and shown.error then
        SetFont("Bitstream Vera Sans", 14)
        DrawText(x + 12, y + 24, shown.error, 0x902020)
      else
        missing = true
      end
    end
  end
  if pdfview.drawn then pdfview.drawn(first, last) end -- a benchmark's hook: these pages are on the canvas
  if V.placing then return end -- render is still moving the view: its last paint counts
  if missing and not fillQueued then
    fillQueued = true
    PostUserEvent("fill")
  end
  -- The page number follows the view: the page at its top is the page shown
  -- (at the end of the document, the one shown stays while it is in view).
  -- Where the viewer itself put the view for the page shown (a page step, a
  -- zoom), that page stays until the view moves.
  if e.scrolly ~= V.pinnedY then V.pinnedY = nil end
  if V.continuous and not followQueued and not V.pinnedY then
    local top = pageAt(e.scrolly + MARGIN)
    local atEnd = e.scrolly + e.viewheight >= (tiko.Get("page", "VirtHeight") or 0) - 1
    if top ~= V.page and not (atEnd and V.page > top and V.page <= last) then
      followQueued = true
      PostUserEvent("follow")
    end
  end
end

-- ------------------------------------------------------------------ the page
-- A page rectangle in points to pixels of the page's brush.
local function toPixels(page, brush, left, top, right, bottom)
  local w, h = GetBrushSize(brush)
  local x1, y1 = pdf.PageToDevice(V.doc, page, 0, 0, w, h, 0, left, top)
  local x2, y2 = pdf.PageToDevice(V.doc, page, 0, 0, w, h, 0, right, bottom)
  return {x = math.min(x1, x2), y = math.min(y1, y2), w = math.abs(x2 - x1) + 1, h = math.abs(y2 - y1) + 1}
end

-- The rectangles of a range of characters on a page ({page, index, length}), in pixels of the page's brush.
local function rangeRects(range, brush)
  local list = {}
  local rects = pdf.GetRects(V.doc, range.page, range.index, range.length)
  for i = 0, #rects do
    local r = rects[i]
    if r then list[#list + 1] = toPixels(range.page, brush, r.left, r.top, r.right, r.bottom) end
  end
  return list
end

-- Loads a page's text once (search and links need it loaded).
local function loadText(page)
  if not textLoaded[page] then
    pdf.LoadPage(V.doc, page, 1)
    textLoaded[page] = true
  end
end

local function status(text) tiko.Set("message", "Text", text) end

-- Shows or hides the bookmark pane; only a change is set (it lays the window out again).
local function showPane(show)
  if (tiko.Get("marks", "Hide") == 0) ~= show then tiko.Set("marks", "Hide", not show) end
end

-- A script error's message without the place it was raised at.
local function errorText(err) return (tostring(err):gsub("^[^:\n]*:%d+: ", "")) end

-- Text for the window: control characters (line breaks, tabs) become spaces.
local function clean(text) return (tostring(text):gsub("%c+", " "):gsub("^ +", ""):gsub(" +$", "")) end

-- Sets what showState shows, only where it changed: a page step leaves
-- most of it as it was, and each Set costs a call into the widgets.
local stateShown = {} -- id and attribute -> the value set last
local function setShown(id, attribute, value)
  local key = id .. "\0" .. attribute
  if stateShown[key] == value then return end
  stateShown[key] = value
  tiko.Set(id, attribute, value)
end

-- The statusbar's page, zoom and title, and the buttons that make sense.
local function showState()
  local open = V.file ~= nil
  setShown("pageinfo", "Text", open and string.format("Page %d of %d", V.page, V.pages) or "")
  setShown("zoominfo", "Text", open and string.format("%d %%", math.floor(V.zoom * 100 + 0.5)) or "")
  for _, id in ipairs({"prev", "first", "tbprev"}) do setShown(id, "Disabled", not open or V.page <= 1) end
  for _, id in ipairs({"next", "last", "tbnext"}) do setShown(id, "Disabled", not open or V.page >= V.pages) end
  for _, id in ipairs({"back", "tbback"}) do setShown(id, "Disabled", not open or #V.back == 0) end
  for _, id in ipairs({"forward", "tbforward"}) do setShown(id, "Disabled", not open or #V.forward == 0) end
  for _, id in ipairs({"zoomin", "zoomout", "tbzoomin", "tbzoomout", "fitwidth", "fitpage", "close", "reload"}) do
    setShown(id, "Disabled", not open)
  end
end

-- The bookmark of the section the page is in: of those whose page is the
-- last one at or before it, the last in the outline (the innermost); nil on
-- pages before the first bookmark's.
local function sectionMark()
  local found, at = nil, 0
  for n, target in ipairs(V.targets) do
    if target > 0 and target <= V.page and target >= at then found, at = n, target end
  end
  return found, at
end

-- The folders around a tree entry, the outermost first (none for an entry
-- no longer in the tree: its event may arrive after the tree was emptied).
local function foldersAround(id)
  local around = {}
  local ok, found, parent = pcall(tiko.DoMethod, "marks", "GetEntry", id, "Parent")
  while ok and found == 1 do
    table.insert(around, 1, parent.id)
    found, parent = tiko.DoMethod("marks", "GetEntry", parent.id, "Parent")
  end
  return around
end

-- The entry to light for a bookmark: itself, or the outermost folder around
-- it the person closed (lighting an entry opens the folders around it).
local function visibleMark(id)
  for _, folder in ipairs(foldersAround(id)) do
    if V.collapsed[folder] then return folder end
  end
  return id
end

-- The tree's highlight follows the page. A bookmark clicked on the page it
-- leads to stays lit (two may share a page). Set without notifying: the
-- tree's change must not send the viewer to that bookmark's page again.
local function showSection()
  local n, at = sectionMark()
  local active = tonumber(tostring(tiko.Get("marks", "Active")):match("^bm(%d+)$"))
  if active == n or (n and active and V.targets[active] == at and not V.collapsed[active]) then return end
  local lit = n and visibleMark("bm" .. n) or "Off"
  if lit == tiko.Get("marks", "Active") then return end
  V.lit = lit
  tiko.Set("marks", "nonotify", true, "Active", V.lit)
end

-- The zoom that fits the page's width (or the whole page) into the canvas,
-- leaving the margins and the room of a scroll bar; the canvas size it was
-- computed for is kept.
local function fittingZoom()
  local width, height = tiko.Get("page", "Width"), tiko.Get("page", "Height")
  fittedFor = {width, height}
  local z = (width - 2 * MARGIN - 20) / V.pageWidth
  if V.fit == "page" then z = math.min(z, (height - 2 * MARGIN - 20) / V.pageHeight) end
  return math.max(0.1, z / V.scale)
end

-- The page shown's size in pixels at a zoom.
local function scaled(zoom) return sized(V.pageWidth, V.pageHeight, zoom) end

-- Forgets a rendered page, freeing its brush.
local function dropPage(page)
  local shown = V.shownPages[page]
  if shown and shown.brush then FreeBrush(shown.brush) end
  V.shownPages[page] = nil
end

-- The marks of the search matches and the selection on a page in pixels of
-- its brush: all of them after it was rendered (a zoom or fit change renders
-- again, so they follow it), else those not placed yet (a new search).
markPage = function(page, brush, all)
  for _, m in ipairs(V.matches) do
    if m.page == page and (all or not m.rects) then m.rects = rangeRects(m, brush) end
  end
  for _, part in ipairs(V.selection and V.selection.parts or {}) do
    if part.page == page and (all or not part.rects) then part.rects = rangeRects(part, brush) end
  end
end

-- A page's brush at the zoom and the marks of the search matches and the
-- selection on it: pdf.GetBrush makes a vector brush at one pixel per point;
-- ScaleBrush has the pdf library render it again at the new size, so it
-- stays sharp. The old brush is freed and forgotten first, so a page the
-- engine cannot render leaves no brush that no longer exists behind. The
-- page shown sets the fitted zoom from its size.
local function renderOne(page)
  dropPage(page)
  local brush = pdf.GetBrush(V.doc, page, nil)
  local pw, ph = GetBrushSize(brush)
  local known = V.sizes[page] or V.firstSize
  if not known or known[1] ~= pw or known[2] ~= ph then V.sizesChanged = (V.sizesChanged or 0) + 1 end
  V.sizes[page] = {pw, ph}
  V.firstSize = V.firstSize or V.sizes[page]
  if page == V.page then
    V.pageWidth, V.pageHeight = pw, ph
    if V.fit then V.zoom = fittingZoom() end
  end
  local ok, err = pcall(function()
    local w, h = sized(pw, ph, V.zoom)
    if w ~= pw or h ~= ph then ScaleBrush(brush, w, h) end
  end)
  if not ok then
    FreeBrush(brush)
    error(err, 0)
  end
  V.shownPages[page] = {brush = brush, links = lazyLinks(page), zoom = V.zoom}
  markPage(page, brush, true)
end

-- A page rendered at the zoom, or told why it cannot be: a page the engine
-- cannot read keeps its message instead of a brush.
local function ensurePage(page)
  local shown = V.shownPages[page]
  if shown and shown.error then return shown end
  if shown and shown.zoom == V.zoom then
    markPage(page, shown.brush, false)
    return shown
  end
  local ok, err = pcall(renderOne, page)
  if not ok then
    dropPage(page)
    V.shownPages[page] = {error = string.format("Page %d cannot be shown: %s", page, errorText(err))}
  end
  return V.shownPages[page]
end

-- The page shown takes its brush and links from the rendered pages.
local function takePage()
  local shown = V.shownPages[V.page] or {}
  V.brush, V.links, V.pageError = shown.brush, shown.links or {}, shown.error
  local size = V.sizes[V.page]
  if size then V.pageWidth, V.pageHeight = size[1], size[2] end
end

-- Renders the pages in a band of the view (the view's height from the page
-- shown's top when no band is given) and frees those further than KEEP
-- pages from it.
local function fillView(y, height)
  height = height or V.viewheight or tiko.Get("page", "Height")
  local first, last = pagesIn(y, height)
  for page = first, last do ensurePage(page) end
  for page in pairs(V.shownPages) do
    if page < first - KEEP or page > last + KEEP then dropPage(page) end
  end
end

-- The links of a page: their rectangles in pixels of its brush, with where
-- they lead, read once. A page whose text cannot be read has none.
readLinks = function(page)
  page = page or V.page
  local shown = V.shownPages[page]
  if not shown or not shown.brush or shown.linksRead then return end
  shown.linksRead = true
  setmetatable(shown.links, nil) -- read now: a plain table from here on
  pcall(function()
    loadText(page)
    local links = pdf.GetPageLinks(V.doc, page)
    for i = 0, #links do
      local l = links[i]
      if l then
        local r = toPixels(page, shown.brush, l.left, l.top, l.right, l.bottom)
        r.action, r.target = l.action, l.target
        shown.links[#shown.links + 1] = r
      end
    end
  end)
end

-- Renders the page shown (and in continuous mode the others in view at the
-- place the view goes to) and lays the canvas out again. scrollTo: the
-- view's new place relative to the page shown's top, {x, y} (true: the top
-- of the page). A page the engine cannot read is told in the page area and
-- the status bar, and the viewer goes on (other pages still show). The
-- canvas paints once: a new virtual size repaints it, else a move of the
-- view, else Redraw.
local function render(scrollTo)
  local size = V.sizes[V.page]
  if V.fit and size then -- the fitted zoom from the page shown's size (else known once it is rendered)
    V.pageWidth, V.pageHeight = size[1], size[2]
    V.zoom = fittingZoom()
  end
  ensurePage(V.page) -- first: a fitted zoom follows the page shown's size
  for page, shown in pairs(V.shownPages) do -- pages of another zoom are rendered again when in view
    if shown.zoom and shown.zoom ~= V.zoom then dropPage(page) end
  end
  takePage()
  if V.pageError then status(V.pageError) end
  local w, h = layout()
  if scrollTo == true then scrollTo = {0, 0} end
  local x, y = V.scrollx, V.viewy
  if type(scrollTo) == "function" then
    x, y = scrollTo() -- a place in the virtual area, from the new layout
  elseif scrollTo then
    x, y = scrollTo[1], pageTop() + scrollTo[2]
  end
  -- Where the bars can go: the view stays inside the virtual area.
  x = math.max(0, math.min(math.floor(x), w - (V.viewwidth or 0)))
  y = math.max(0, math.min(math.floor(y), h - (V.viewheight or 0)))
  if V.continuous then fillView(y) end
  V.pinnedY = y
  local resized = tiko.Get("page", "VirtWidth") ~= w or tiko.Get("page", "VirtHeight") ~= h
  local moved = scrollTo and (x ~= V.scrollx or y ~= V.viewy) -- read before the move repaints
  V.placing = resized and moved -- the new size paints at the old place first
  if resized then tiko.Set("page", "VirtWidth", w, "VirtHeight", h) end
  V.placing = false
  if scrollTo then tiko.DoMethod("page", "Scroll", x, y) end
  if not resized and not moved then tiko.DoMethod("page", "Redraw") end
  showState()
  showSection()
  if pdfview.shown then pdfview.shown() end -- a robot's hook: the page is on the screen
end

-- The view moved in continuous mode: the page at its top becomes the page shown.
local function follow()
  followQueued = false
  if not V.file or not V.continuous or not V.viewheight or V.pinnedY then return end
  local page = pageAt(V.viewy + MARGIN)
  local last = select(2, pagesIn(V.viewy, V.viewheight))
  local atEnd = V.viewy + V.viewheight >= tiko.Get("page", "VirtHeight") - 1
  if page == V.page or (atEnd and V.page > page and V.page <= last) then return end
  V.page = page
  ensurePage(page)
  takePage()
  V.scrolly = V.viewy - pageTop()
  showState()
  showSection()
end

-- Pages came into view that are not rendered yet. One of another size than
-- it was taken to be lays the pages out anew, the view staying on the same
-- part of the page shown.
local function fill()
  fillQueued = false
  if not V.file or not V.viewheight then return end
  local offset = V.viewy - pageTop()
  fillView(V.viewy, V.viewheight)
  local w, h = layout()
  if w ~= tiko.Get("page", "VirtWidth") or h ~= tiko.Get("page", "VirtHeight") then return render({V.scrollx, offset}) end
  takePage()
  tiko.DoMethod("page", "Redraw")
end

local function goTo(page)
  if not V.file then return end
  page = math.max(1, math.min(V.pages, page))
  if page == V.page then return end
  V.page = page
  render(true)
end

-- A link's or a bookmark's jump: the page left is remembered for Back, and
-- what Forward had is dropped.
local function jump(page)
  if not V.file then return end
  local from = V.page
  goTo(page)
  if V.page ~= from then
    V.back[#V.back + 1] = from
    V.forward = {}
    showState()
  end
end

-- Back (from V.back, the page left goes to V.forward) or Forward (the other way).
local function historyStep(from, to)
  local page = table.remove(from)
  if not page or not V.file then return end
  to[#to + 1] = V.page
  goTo(page)
  showState()
end

-- A new zoom; the view stays on the same part of the page shown, or with
-- `around` (a place in the virtual area) that place stays under the pointer.
local function zoomTo(zoom, fit, around)
  if not V.file then return end
  local ratio = fit and 1 or zoom / V.zoom
  local scrollTo = {V.scrollx * ratio, V.scrolly * ratio}
  if around and V.tops[pageAt(around.y)] then
    local page = pageAt(around.y)
    local px, py = around.x - pageLeft((pagePixels(page))), around.y - V.tops[page]
    local vx, vy = around.x - V.scrollx, around.y - V.viewy
    scrollTo = function()
      return math.max(0, pageLeft((pagePixels(page))) + px * ratio - vx), math.max(0, V.tops[page] + py * ratio - vy)
    end
  end
  V.zoom, V.fit = zoom, fit
  render(scrollTo)
end

-- The canvas changed size while the zoom follows the window. The page is
-- rendered again only when the fitted zoom gives it another size in pixels,
-- and the view stays on the same part of the page.
local function refit()
  refitQueued = false
  if not V.brush or not V.fit then return end
  local zoom = fittingZoom()
  local w, h = scaled(zoom)
  local bw, bh = GetBrushSize(V.brush)
  if w == bw and h == bh then return end
  local ratio = zoom / V.zoom
  local x, y = math.max(0, (V.scrollx - MARGIN) * ratio + MARGIN), math.max(0, (V.scrolly - MARGIN) * ratio + MARGIN)
  V.zoom = zoom
  render({math.floor(x + 0.5), math.floor(y + 0.5)})
end

-- The next step of ZOOMS above (dir 1) or below (dir -1) the zoom shown,
-- also from a fitted zoom between two steps; the last step stays.
local function zoomStep(dir, around)
  local to = dir > 0 and ZOOMS[#ZOOMS] or ZOOMS[1]
  for i = #ZOOMS, 1, -1 do -- from the top: the last step above the zoom is the nearest
    if dir > 0 and ZOOMS[i] > V.zoom + 0.001 then to = ZOOMS[i] end
  end
  for _, z in ipairs(ZOOMS) do -- from the bottom: the last step below it is the nearest
    if dir < 0 and z < V.zoom - 0.001 then to = z end
  end
  zoomTo(to, nil, around)
end

-- In Single page mode the wheel past the page's end turns to the next page
-- (at its top) and past its start to the previous one (at its end). The
-- canvas has scrolled by the time the wheel is handled: the view at the edge
-- where the last wheel the same way left it could not move, so it turns.
local wheelEdge -- {page, steps' sign, view's top} the last wheel left the view at
local function wheelTurn(e)
  if not V.file or V.continuous or e.shift == 1 or not V.viewheight then return end
  local down = e.triggervalue > 0
  local _, h = layout()
  local atEdge = (down and V.viewy + V.viewheight >= h - 1) or (not down and V.viewy <= 0)
  local here = {V.page, down, V.viewy}
  local stayed = wheelEdge and wheelEdge[1] == here[1] and wheelEdge[2] == here[2] and wheelEdge[3] == here[3]
  wheelEdge = here
  if not atEdge or not (stayed or h <= V.viewheight) then return end
  if down and V.page < V.pages then
    goTo(V.page + 1)
  elseif not down and V.page > 1 then
    V.page = V.page - 1
    render(function() return V.scrollx, select(2, layout()) end)
  end
end

-- --------------------------------------------------------------- bookmarks
-- The bookmark table nests; each entry becomes a folder (when it has
-- children) or a leaf of the tree, under an id that maps to its page.
local function addBookmarks(list, parent)
  for i = 0, #list do
    local b = list[i]
    if b then
      local id = "bm" .. (#V.targets + 1)
      V.targets[#V.targets + 1] = b.action == PDFACTION_GOTO and b.target or 0
      if b.children[0] then
        tiko.DoMethod("marks", "InsertNode", id, parent, "Tail", b.title)
        addBookmarks(b.children, id)
      else
        tiko.DoMethod("marks", "InsertLeaf", id, parent, "Tail", b.title)
      end
    end
  end
end

-- ------------------------------------------------------------ open and close
local function closeDocument()
  if not V.file then return end
  for page in pairs(V.shownPages) do dropPage(page) end -- brushes first: they keep the document open
  V.brush, V.sizes, V.tops, V.firstSize = nil, {}, {}, nil
  for page in pairs(textLoaded) do pcall(pdf.FreePage, V.doc, page) end
  pcall(pdf.CloseDocument, V.doc)
  while true do -- the bookmarks, top entry by top entry (with what is inside)
    local found, entry = tiko.DoMethod("marks", "GetEntry", "Root", "Head")
    if found ~= 1 then break end
    tiko.DoMethod("marks", "Remove", entry.id)
  end

  textLoaded = {}
  -- The file field keeps the folder, so the requester opens there and picking the same file again is a change.
  tiko.Set("file", "nonotify", true, "File", V.file:match("^(.*/)") or "")
  tiko.Set("main", "Title", "PDF viewer")
  tiko.Set("doctitle", "Text", "")
  tiko.Set("page", "VirtWidth", 1)
  tiko.Set("page", "VirtHeight", 1)
  tiko.Set("path", "Text", "")
  V.file, V.pages, V.page, V.links, V.targets, V.matches, V.match, V.word = nil, 0, 0, {}, {}, {}, 0, nil
  V.back, V.forward, V.collapsed, V.lit, V.selection = {}, {}, {}, nil, nil
  showPane(true) -- the empty pane, as the window opened
  V.pageError = nil
  tiko.DoMethod("page", "Redraw")
  showState()
end

-- Why the engine refused a file, in words: the pdf library's last error
-- tells a missing file, one that is no PDF (or a damaged one: both start
-- with "%PDF" or not), a locked one and one of an unknown protection apart.
local function openFailure(file, err)
  local code = pdf.GetLastError()
  if code == PDFERR_FILE then
    local f = io.open(file, "rb")
    if not f then return "The file does not exist or cannot be read." end
    f:close()
    return "The file cannot be read."
  elseif code == PDFERR_PASSWORD then
    return "The document is locked with a password."
  elseif code == PDFERR_SECURITY then
    return "The document is protected in a way the viewer does not support."
  elseif code == PDFERR_FORMAT then
    local ok, isPdf = pcall(pdf.IsPDF, file)
    if ok and isPdf == 1 then return "The document is damaged." end
    return "The file is not a PDF document."
  end
  return errorText(err)
end

-- The document's title for the window (its file's name when it has none).
local function documentTitle(file)
  local ok, title = pcall(pdf.GetMetaText, V.doc, "Title")
  title = ok and clean(title) or ""
  if title == "" then title = clean(file:match("[^/]*$")) end
  return title
end

-- The outline into the tree; a damaged outline is told and left out.
local function showBookmarks()
  local ok, err = pcall(function()
    addBookmarks(pdf.GetBookmarks(V.doc), "Root")
    tiko.DoMethod("marks", "Open", "Root") -- every folder open: the whole outline in view
  end)
  status(ok and #V.targets .. " bookmarks" or "The bookmarks cannot be read: " .. errorText(err))
  showPane(#V.targets > 0) -- no outline: the page takes the room
  showSection()
end

local askPassword -- asks for a locked document's password (below)

-- Opens a file; one that is no PDF, or that the engine cannot read, is told
-- in a requester and the status bar, and the viewer goes on with the
-- document it had. Opening the file shown reads it again.
local function openDocument(file, options)
  if not file or file == "" then return end
  local ok, err
  if options then
    ok, err = pcall(pdf.OpenDocument, lastId + 1, file, options)
  else
    ok, err = pcall(pdf.OpenDocument, lastId + 1, file)
  end
  if not ok then
    local why = openFailure(file, err)
    if pdf.GetLastError() == PDFERR_PASSWORD and askPassword then return askPassword(file, options) end
    status("Cannot open " .. clean(file) .. ": " .. why)
    print("cannot open " .. file .. ": " .. why)
    tiko.Request("PDF viewer", "Cannot open " .. clean(file) .. ":\n" .. why, "OK", "error")
    return
  end
  local page = V.file == file and V.page or 1 -- reloading keeps the page
  closeDocument() -- the new one opened: now give up the old one
  lastId = lastId + 1
  local okPages, pages = pcall(GetAttribute, pdf.GetObjectType(), lastId, PDFATTRPAGES)
  V.doc, V.file, V.options, V.pages = lastId, file, options, okPages and pages or 0
  V.page = math.max(math.min(page, V.pages), V.pages > 0 and 1 or 0)
  local title = documentTitle(file)
  tiko.Set("main", "Title", "PDF viewer – " .. title)
  tiko.Set("doctitle", "Text", title)
  tiko.Set("path", "Text", file)
  -- The requester opens in the file's folder, and picking the open file again is a change: it reloads.
  tiko.Set("file", "nonotify", true, "File", file:match("^(.*/)") or "")
  if V.pages == 0 then
    V.pageError = "The document has no pages."
    status(V.pageError)
    showState()
    tiko.DoMethod("page", "Redraw")
    return
  end
  -- The first page first; the outline fills the tree when the loop turns,
  -- after the page is on the screen (a document opened meanwhile has its own).
  render(true)
  PostUserEvent("bookmarks " .. V.doc)
end

-- --------------------------------------------------------------- selection
-- Dragging over the pages selects their text from the character where the
-- drag began to the one under the pointer (in continuous mode across pages:
-- the rest of the first page, the pages between, the start of the last);
-- Ctrl+A selects the text of the page shown; Ctrl+C copies the selection to
-- the desktop's clipboard.

-- The character of a page under a place of the virtual area (nil: none near).
local function charAt(page, x, y)
  local shown = V.shownPages[page]
  if not shown or not shown.brush then return nil end
  local w, h = GetBrushSize(shown.brush)
  local ok, index = pcall(function()
    loadText(page)
    local px, py = pdf.DeviceToPage(V.doc, page, 0, 0, w, h, 0, x - pageLeft(w), y - V.tops[page])
    return pdf.GetCharIndexAtPos(V.doc, page, px, py, 8, 8)
  end)
  return ok and index and index >= 0 and index or nil
end

-- A selection from its parts, one range of characters per page in page
-- order ({page, index, length}, with rects, their bands in pixels of the
-- page's brush, once the page is rendered). Its page, index and rects are
-- those of its first part; its length counts the characters of all of them.
local function newSelection(parts)
  local sel = setmetatable({parts = parts, length = 0}, {__index = parts[1]})
  for _, part in ipairs(parts) do
    sel.length = sel.length + part.length
    local shown = V.shownPages[part.page]
    if shown and shown.brush then part.rects = rangeRects(part, shown.brush) end
  end
  return sel
end

-- The characters of a page (its text loaded).
local function pageLength(page)
  loadText(page)
  return pdf.GetPageLen(V.doc, page)
end

-- The parts between two characters, each {page, index}, in either order.
local function partsBetween(a, b)
  if b.page < a.page or (b.page == a.page and b.index < a.index) then a, b = b, a end
  if a.page == b.page then return {{page = a.page, index = a.index, length = b.index - a.index + 1}} end
  local parts = {{page = a.page, index = a.index, length = pageLength(a.page) - a.index}}
  for page = a.page + 1, b.page - 1 do parts[#parts + 1] = {page = page, index = 0, length = pageLength(page)} end
  parts[#parts + 1] = {page = b.page, index = 0, length = b.index + 1}
  local kept = {} -- a page without text adds nothing
  for _, part in ipairs(parts) do if part.length > 0 then kept[#kept + 1] = part end end
  return kept
end

-- The pages and ranges of a selection in one string, to tell two apart.
local function selectionKey(sel)
  local key = {}
  for _, part in ipairs(sel and sel.parts or {}) do key[#key + 1] = part.page .. ":" .. part.index .. ":" .. part.length end
  return table.concat(key, " ")
end

-- The pointer went down on a page: a drag from here selects.
local function dragStart(e)
  if not V.file or V.pages == 0 then return end
  local page = pageAt(e.y)
  V.drag = {page = page, from = charAt(page, e.x, e.y), x = e.x, y = e.y}
end

-- The pointer moved with the button down: the selection runs from where the
-- drag began to the character under the pointer, on the page under it in
-- continuous mode (the page shown alone otherwise). A drag begun beside the
-- text begins at the first character it reaches.
local function dragTo(e)
  local d = V.drag
  if not d then return end
  if math.abs(e.x - d.x) + math.abs(e.y - d.y) > 3 then d.moved = true end
  if not d.moved then return end
  local page = V.continuous and pageAt(e.y) or d.page
  local to = charAt(page, e.x, e.y)
  if not to then return end
  if not d.from then d.page, d.from = page, to end
  local ok, sel = pcall(function()
    return newSelection(partsBetween({page = d.page, index = d.from}, {page = page, index = to}))
  end)
  if not ok or selectionKey(sel) == selectionKey(V.selection) then return end
  V.selection = sel
  tiko.DoMethod("page", "Redraw")
end

local function dragEnd(e)
  dragTo(e)
  local d = V.drag
  V.drag = nil
  V.dragged = d and d.moved -- the click that ends a drag follows no link
  if d and d.moved and V.selection then
    status(string.format("%d characters selected", V.selection.length))
  end
end

local function selectPage()
  if not V.brush then return end
  local ok, err = pcall(function()
    V.selection = newSelection({{page = V.page, index = 0, length = pageLength(V.page)}})
  end)
  if not ok then return status("The page's text cannot be read: " .. errorText(err)) end
  status(V.selection.length > 0 and string.format("%d characters selected", V.selection.length) or "No text on this page")
  tiko.DoMethod("page", "Redraw")
end

-- The selected text, its pages' parts one line apart.
local function copySelection()
  local sel = V.selection
  if not sel or sel.length == 0 then return status("Nothing selected") end
  local texts = {}
  local ok, err = pcall(function()
    for _, part in ipairs(sel.parts) do texts[#texts + 1] = pdf.GetText(V.doc, part.page, part.index, part.length) end
  end)
  if not ok then return status("The selected text cannot be read: " .. errorText(err)) end
  local text = table.concat(texts, "\n")
  SetClipboardText(text)
  status(string.format("%d characters copied", utf8.len(text) or #text))
end

-- A locked document: the password dialog asks (again after a wrong one);
-- Cancel keeps the document the viewer had.
askPassword = function(file, options)
  local again = options and options.password
  tiko.Set("pwprompt", "Text", (again and "Wrong password. " or "") .. clean(file:match("[^/]*$")) ..
           " is locked; its password:")
  tiko.Set("pw", "Text", "")
  tiko.Set("pwdialog", "ActiveObject", "pw")
  local answer = tiko.DoMethod("pwdialog", "ShowModal")
  local password = tiko.Get("pw", "Text")
  tiko.Set("pw", "Text", "") -- the dialog is kept: it must not hold the password
  if answer ~= 1 then
    status("Not opened: " .. clean(file) .. " is locked with a password")
    return
  end
  openDocument(file, {password = password})
end

-- ------------------------------------------------------------------- search
-- Every match of the word in the document, page by page (a page whose text
-- cannot be read has none).
local function findAll(word)
  local matches = {}
  for page = 1, V.pages do
    pcall(function()
      loadText(page)
      pdf.FindStart(V.doc, page, word)
      while pdf.FindNext(V.doc, page) == 1 do
        local index, length = pdf.GetFindResult(V.doc, page)
        matches[#matches + 1] = {page = page, index = index, length = length}
      end
    end)
  end
  return matches
end

-- The next match (dir 1) or the previous one (dir -1) of the search field's
-- word; a new word starts at the first match on or after the page shown (the
-- last one before it, going back). A word not found clears the marks.
local function find(dir)
  if not V.file then return end
  dir = dir or 1
  local word = tiko.Get("find", "Text")
  if word == "" then return end
  if word ~= V.word then
    V.word, V.matches, V.match = word, findAll(word), 0
    for i, m in ipairs(V.matches) do -- the first match from the page shown on
      if m.page >= V.page then
        V.match = dir > 0 and i - 1 or i
        break
      end
    end
    if V.match == 0 and dir < 0 then V.match = 1 end
  end
  if #V.matches == 0 then
    status('"' .. word .. '" not found')
    tiko.DoMethod("page", "Redraw")
    return
  end
  V.match = (V.match - 1 + dir) % #V.matches + 1
  local m = V.matches[V.match]
  status(string.format('"%s": match %d of %d', word, V.match, #V.matches))
  V.page = m.page
  ensurePage(V.page) -- places the marks
  local r = m.rects and m.rects[1]
  render(r and {math.max(0, r.x + MARGIN - 80), math.max(0, r.y + MARGIN - 80)} or true)
end

-- -------------------------------------------------------------------- links
-- A press on the page: page targets jump, a web address is shown.
local function press(e)
  tiko.Set("main", "ActiveObject", "page") -- the page takes the keyboard
  if not V.file or V.pages == 0 or V.dragged then return end
  local page = pageAt(e.y)
  local shown = V.shownPages[page]
  if not shown or not shown.brush then return end
  readLinks(page) -- a click before the loop turned
  local px, py = e.x - pageLeft((GetBrushSize(shown.brush))), e.y - V.tops[page]
  for _, l in ipairs(shown.links) do
    if px >= l.x and px < l.x + l.w and py >= l.y and py < l.y + l.h then
      if l.action == PDFACTION_GOTO then
        status("Link to page " .. l.target)
        jump(l.target)
      elseif l.action == PDFACTION_URI then
        status("Link: " .. l.target)
      else
        status("Link to " .. (l.target ~= "" and l.target or "an unsupported target"))
      end
      return
    end
  end
end

-- ----------------------------------------------------------------- toolbar
-- Small pictures for the toolbar, drawn into brushes 101 to 108.
local function icon(n, draw)
  CreateBrush(n, 20, 20, 0x00FFFFFF)
  SelectBrush(n)
  draw()
end
icon(101, function() FillRect(2, 6, 16, 11, 0xE8B04A) FillRect(2, 4, 7, 3, 0xE8B04A) DrawRect(2, 6, 16, 11, 0x8A6420) end)
icon(102, function() for i = 0, 6 do Line(5 + i, 10 - i, 5 + i, 10 + i, 0x35506E) end FillRect(12, 8, 4, 5, 0x35506E) end)
icon(103, function() for i = 0, 6 do Line(15 - i, 10 - i, 15 - i, 10 + i, 0x35506E) end FillRect(4, 8, 4, 5, 0x35506E) end)
icon(104, function() Circle(8, 8, 6, 0x35506E, false) Line(12, 12, 17, 17, 0x35506E, 2) Line(5, 8, 11, 8, 0x35506E) end)
icon(105, function()
  Circle(8, 8, 6, 0x35506E, false) Line(12, 12, 17, 17, 0x35506E, 2)
  Line(5, 8, 11, 8, 0x35506E) Line(8, 5, 8, 11, 0x35506E)
end)
icon(106, function() DrawRect(3, 2, 14, 16, 0x35506E) Line(6, 7, 14, 7, 0x35506E) Line(6, 11, 14, 11, 0x35506E) end)
icon(107, function() for i = 0, 5 do Line(3 + i, 10 - i, 3 + i, 10 + i, 0x35506E) end FillRect(9, 8, 8, 5, 0x35506E) end)
icon(108, function() for i = 0, 5 do Line(17 - i, 10 - i, 17 - i, 10 + i, 0x35506E) end FillRect(3, 8, 8, 5, 0x35506E) end)

-- ------------------------------------------------------------------ events
local handlers = {
  page = function(e)
    if e.attribute == "Paint" then return paint(e) end
    if e.attribute == "DropFile" then return openDocument(e.triggervalue[0]) end
    if e.attribute == "Press" then return dragStart(e) end
    if e.attribute == "Drag" then return dragTo(e) end
    if e.attribute == "Release" then return dragEnd(e) end
    if e.attribute == "Wheel" then -- Ctrl+wheel zooms around the pointer (up: in)
      if e.ctrl == 1 then return V.file and zoomStep(-e.triggervalue, {x = e.x, y = e.y}) end
      return wheelTurn(e)
    end
    press(e)
  end,
  marks = function(e) -- a new active bookmark, or a double click on the lit one
    -- The light the viewer set itself: a tree just filled may still report it; it is no pick.
    if e.attribute == "Active" and e.triggervalue == V.lit then return end
    -- A folder closed over the lit bookmark becomes the active entry: a collapse, no pick. It stays
    -- closed: the light stays on the folder while the page is in a section inside it.
    if e.attribute == "Active" and V.lit ~= "Off" and V.lit ~= nil then
      for _, folder in ipairs(foldersAround(V.lit)) do
        if folder == e.triggervalue then
          V.collapsed[folder], V.lit = true, folder
          return
        end
      end
    end
    if e.attribute == "DoubleClick" then V.collapsed[e.triggervalue] = nil end
    local n = tonumber(tostring(e.triggervalue):match("^bm(%d+)$"))
    if n and V.targets[n] and V.targets[n] > 0 then jump(V.targets[n]) end
    if V.file then showSection() end -- one without a page target: the light goes back to the page's section
  end,
  file = function(e) openDocument(e.triggervalue) end, -- a pick from the requester
  path = function() openDocument(tiko.Get("path", "Text")) end, -- Return in the File field
  browse = function() tiko.DoMethod("file", "Open") end,
  open = function() tiko.DoMethod("file", "Open") end,
  reload = function() if V.file then openDocument(V.file, V.options) end end,
  selectall = selectPage,
  copy = copySelection,
  pwok = function() tiko.DoMethod("pwdialog", "EndModal", 1, 1) end,
  pw = function() tiko.DoMethod("pwdialog", "EndModal", 1, 1) end,
  pwcancel = function() tiko.DoMethod("pwdialog", "EndModal", 0, 1) end,
  close = closeDocument,
  quit = function() EndEventLoop() end,
  main = function() EndEventLoop() end,
  prev = function() goTo(V.page - 1) end,
  next = function() goTo(V.page + 1) end,
  first = function() goTo(1) end,
  last = function() goTo(V.pages) end,
  back = function() historyStep(V.back, V.forward) end,
  forward = function() historyStep(V.forward, V.back) end,
  zoomin = function() zoomStep(1) end,
  zoomout = function() zoomStep(-1) end,
  fitwidth = function() zoomTo(V.zoom, "width") end,
  fitpage = function() zoomTo(V.zoom, "page") end,
  findkey = function() -- the search field takes the keys, its word marked so that typing replaces it
    tiko.Set("main", "ActiveObject", "find")
    tiko.DoMethod("find", "MarkAll")
  end,
  find = function() find(1) end,
  findnext = function() find(1) end,
  findprev = function() find(-1) end,
  escapekey = function() tiko.Set("main", "ActiveObject", "page") end,
}
handlers.tbback, handlers.tbforward, handlers.backkey, handlers.forwardkey =
  handlers.back, handlers.forward, handlers.back, handlers.forward
handlers.tbopen, handlers.tbzoomin, handlers.tbzoomout = handlers.open, handlers.zoomin, handlers.zoomout
handlers.tbprev, handlers.tbnext, handlers.reloadkey = handlers.prev, handlers.next, handlers.reload
handlers.findnextkey, handlers.findagainkey = handlers.findnext, handlers.findnext
handlers.findprevkey, handlers.findbackkey = handlers.findprev, handlers.findprev
-- Ctrl++ is Ctrl with the "+" key, and on a keyboard where "+" is Shift with "=", Ctrl+Shift+=.
handlers.zoominkey, handlers.zoominkey2, handlers.zoominkey3 = handlers.zoomin, handlers.zoomin, handlers.zoomin
handlers.zoomresetkey = function() zoomTo(1, nil) end
-- Single page shows the page alone; off, every page stands in the canvas.
handlers.single = function()
  V.continuous = tiko.Get("single", "Selected") == 0
  if V.file and V.pages > 0 then render(true) end
end
handlers.prevkey, handlers.nextkey, handlers.homekey, handlers.endkey =
  handlers.prev, handlers.next, handlers.first, handlers.last

-- The canvas paints as the window opens, so the handlers come first. The
-- viewer's own user events are the fitted zoom's checks after a resize.
InstallEventHandler{
  Ferrolin = function(e)
    local handler = handlers[e.id]
    if handler then handler(e) end
  end,
  UserEvent = function(e)
    if e.data == "refit" then refit() end
    if e.data == "fill" then fill() end
    if e.data == "follow" then follow() end
    if V.file and e.data == "bookmarks " .. V.doc then showBookmarks() end
  end,
}

-- ------------------------------------------------------------------ window
tiko.CreateApp([[
<application id="app">
  <menubar id="menus">
    <menu title="_File">
      <item id="open" shortcut="O">Open…</item>
      <item id="reload" shortcut="R">Reload</item>
      <item id="close" shortcut="W">Close</item>
      <item id="quit" shortcut="Q">Quit</item>
    </menu>
    <menu title="_Edit">
      <item id="copy" shortcut="C">Copy</item>
      <item id="selectall" shortcut="A">Select all</item>
    </menu>
    <menu title="_View">
      <item id="zoomin" shortcut="+">Zoom in</item>
      <item id="zoomout" shortcut="-">Zoom out</item>
      <item id="fitwidth">Fit width</item>
      <item id="fitpage">Fit page</item>
      <item id="single" type="Toggle">Single page</item>
    </menu>
    <menu title="_Go">
      <item id="first">First page</item>
      <item id="prev">Previous page</item>
      <item id="next">Next page</item>
      <item id="last">Last page</item>
      <item id="back">Back</item>
      <item id="forward">Forward</item>
    </menu>
  </menubar>
  <accelerator id="keys">
    <item id="prevkey">pageup</item>
    <item id="nextkey">pagedown</item>
    <item id="homekey">home</item>
    <item id="endkey">end</item>
    <item id="findkey" mod="Ctrl">f</item>
    <item id="reloadkey">f5</item>
    <item id="findnextkey">f3</item>
    <item id="findprevkey" mod="Shift">f3</item>
    <item id="findagainkey" mod="Ctrl">g</item>
    <item id="findbackkey" mod="Shift">return</item>
    <item id="escapekey">escape</item>
    <item id="backkey" mod="Alt">left</item>
    <item id="forwardkey" mod="Alt">right</item>
    <item id="zoominkey" mod="Ctrl">=</item>
    <item id="zoominkey2" mod="Ctrl">+</item>
    <item id="zoominkey3" mod="Ctrl;Shift">=</item>
    <item id="zoomresetkey" mod="Ctrl">0</item>
  </accelerator>
  <window id="main" title="PDF viewer" menubar="menus" accelerator="keys" width="860" height="680"
          notify="CloseRequest">
    <vgroup>
      <toolbar id="tools" viewmode="TextGfx">
        <button id="tbopen" icon="101" tooltip="Open a PDF file (Ctrl+O)" help="Opens a PDF file">Open</button>
        <button id="tbprev" icon="102" tooltip="Previous page (PageUp)" help="Shows the previous page">Previous</button>
        <button id="tbnext" icon="103" tooltip="Next page (PageDown)" help="Shows the next page">Next</button>
        <button id="tbback" icon="107" tooltip="Back (Alt+Left)" help="Goes back to where a link or bookmark left">Back</button>
        <button id="tbforward" icon="108" tooltip="Forward (Alt+Right)" help="Goes forward again">Forward</button>
        <button id="tbzoomout" icon="104" tooltip="Zoom out (Ctrl+-)" help="Makes the page smaller">Zoom out</button>
        <button id="tbzoomin" icon="105" tooltip="Zoom in (Ctrl++)" help="Makes the page larger">Zoom in</button>
        <button id="findnext" icon="106" tooltip="Find the next match" help="Finds the word of the search field">Find</button>
      </toolbar>
      <hgroup>
        <label>_Search</label>
        <textentry id="find" weight="40" notify="Acknowledge" tooltip="Ctrl+F; Return finds the next match"/>
        <label>File</label>
        <textentry id="path" weight="60" notify="Acknowledge" tooltip="A PDF file's name; Return opens it"/>
        <button id="browse" tooltip="Choose a PDF file" weight="0">…</button>
        <popfile id="file" hide="true" title="Open a PDF file" pattern="#?.pdf" notify="File"/>
      </hgroup>
      <hgroup>
        <treeview id="marks" weight="20" notify="Active;DoubleClick">
          <column title="Bookmarks"/>
        </treeview>
        <balance id="split"/>
        <scrollcanvas id="page" weight="80" virtwidth="1" virtheight="1" stepsize="24" autobars="false" droptarget="true"
                      notify="Paint;Pressed;DropFile;Press;Drag;Release;Wheel"/>
      </hgroup>
      <statusbar>
        <item id="message">Open a PDF file</item>
        <item id="pageinfo" width="120"></item>
        <item id="zoominfo" width="70"></item>
        <item id="doctitle"></item>
      </statusbar>
    </vgroup>
  </window>
  <dialog id="pwdialog" title="Password">
    <vgroup>
      <text id="pwprompt">The document is locked; its password:</text>
      <textentry id="pw" password="true" notify="Acknowledge"/>
      <hgroup>
        <button id="pwok">OK</button>
        <button id="pwcancel">Cancel</button>
      </hgroup>
    </vgroup>
  </dialog>
</application>]])

V.scale = tiko.Get("page", "Scale") / 100 -- the pages are rendered at the window's scale
showState()
-- A file named on the command line opens at once (not when another script drives this one).
if not PDFVIEW_STEPS and arg and arg[0] and arg[0]:match("pdfview%.lua$") then openDocument(arg[1]) end
-- A test or the robot may drive the window itself: PDFVIEW_STEPS then runs instead of the loop.
if PDFVIEW_STEPS then PDFVIEW_STEPS() else RunEventLoop() end
closeDocument()
tiko.FreeApp()
for n = 101, 108 do FreeBrush(n) end
