-- A PDF viewer: the pages of a document on a scroll canvas, its bookmarks in
-- a tree, its links clickable, its text searchable.
--
-- Run it with:  build/bin/kestrune examples/pdfview.lua [FILE.pdf]
--
-- Open a file with File/Open… (Ctrl+O), the toolbar's Open, the File field
-- (Return opens the name typed) or by dropping it on the page area; F5 or
-- Ctrl+R reads it again. A locked file asks for its password. PageUp/PageDown
-- step the pages, Home/End go to the first and last; Ctrl++ and Ctrl+- zoom,
-- Ctrl+0 is 100 %, View fits the page to the window (following it as it is
-- resized). Click a bookmark to go to its page (the tree lights the section
-- shown; double-click the lit one), a link on the page to follow it;
-- Alt+Left and Alt+Right go back and forward over those jumps. A click on the
-- page gives it the keys. Ctrl+F goes to the search field (Escape back);
-- Return, F3 and Ctrl+G find the next match, Shift+Return and Shift+F3 the
-- previous one. Ctrl+A selects the page's text, Ctrl+C copies it.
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
  zoom = 1,       -- pixels per point
  fit = nil,      -- "width" or "page" while the zoom follows the window
  pageWidth = 0,  -- the page's size in points (the zoom's base)
  pageHeight = 0,
  brush = nil,    -- the page rendered at the zoom (a vector brush)
  links = {},     -- the page's links, in pixels of the brush
  collapsed = {}, -- bookmark folders the person closed (id -> true)
  back = {},      -- pages left by a link or bookmark jump, the last one last
  forward = {},   -- pages Back left, for Forward
  targets = {},   -- bookmark id -> page number
  matches = {},   -- search hits of the whole document: {page, index, length}
  match = 0,      -- the hit shown
  left = MARGIN,  -- where the page stood in the view when last painted
  painted = 0,    -- the page painted last
  scrollx = 0,    -- the view's place in the page area when last painted
  scrolly = 0,
}
local V = pdfview
local textLoaded = {} -- pages whose text the pdf library holds
local fittedFor = {0, 0} -- the canvas size the fitted zoom was computed for
local refitQueued = false -- a check of the fitted zoom waits in the event queue

-- ------------------------------------------------------------------- painting
-- The canvas keeps no picture: it asks for the visible part whenever it is
-- drawn. The page brush is drawn at its place less the scroll position, and
-- the search hits of the page over it. (Paint only draws: commands that
-- change objects are refused while the window is being drawn.)
local function paint(e)
  SelectBrush(e.brush)
  Clear(0x6E737A)
  V.painted = V.page -- the page on the screen (0: none)
  if not V.brush then
    SetFont("Bitstream Vera Sans", 14)
    DrawText(24, 24, V.pageError or "Open a PDF file with File/Open… or drop one here.", 0xF0F0F0)
    return
  end
  V.scrollx, V.scrolly = e.scrollx, e.scrolly
  -- A new canvas size while the zoom follows the window: the fitted zoom is
  -- checked once the loop turns (Paint may not change objects, and a resize
  -- by dragging paints many sizes: only the last one counts).
  if V.fit and not refitQueued then
    local width, height = tiko.Get("page", "Width"), tiko.Get("page", "Height")
    if width ~= fittedFor[1] or height ~= fittedFor[2] then
      refitQueued = true
      PostUserEvent("refit")
    end
  end
  local w, h = GetBrushSize(V.brush)
  V.left = math.max(MARGIN, (e.viewwidth - w) // 2) -- centred when narrower than the view
  local x, y = V.left - e.scrollx, MARGIN - e.scrolly
  FillRect(x + 3, y + 3, w, h, 0x4A4E54) -- shadow
  DrawBrush(V.brush, x, y)
  for i, m in ipairs(V.matches) do
    if m.page == V.page then
      local colour = i == V.match and 0x80FF8000 or 0x60FFD000
      for _, r in ipairs(m.rects or {}) do FillRect(x + r.x, y + r.y, r.w, r.h, colour) end
    end
  end
  local sel = V.selection -- the selected text: a blue band over each of its lines
  if sel and sel.page == V.page then
    for _, r in ipairs(sel.rects or {}) do FillRect(x + r.x, y + r.y, r.w, r.h, 0x603874D8) end
  end
end

-- ------------------------------------------------------------------ the page
-- A page rectangle in points to pixels of the page brush.
local function toPixels(left, top, right, bottom)
  local w, h = GetBrushSize(V.brush)
  local x1, y1 = pdf.PageToDevice(V.doc, V.page, 0, 0, w, h, 0, left, top)
  local x2, y2 = pdf.PageToDevice(V.doc, V.page, 0, 0, w, h, 0, right, bottom)
  return {x = math.min(x1, x2), y = math.min(y1, y2), w = math.abs(x2 - x1) + 1, h = math.abs(y2 - y1) + 1}
end

-- The rectangles of a range of characters on the page shown ({index, length}), in pixels of its brush.
local function rangeRects(range)
  local list = {}
  local rects = pdf.GetRects(V.doc, V.page, range.index, range.length)
  for i = 0, #rects do
    local r = rects[i]
    if r then list[#list + 1] = toPixels(r.left, r.top, r.right, r.bottom) end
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

-- The statusbar's page, zoom and title, and the buttons that make sense.
local function showState()
  local open = V.file ~= nil
  tiko.Set("pageinfo", "Text", open and string.format("Page %d of %d", V.page, V.pages) or "")
  tiko.Set("zoominfo", "Text", open and string.format("%d %%", math.floor(V.zoom * 100 + 0.5)) or "")
  for _, id in ipairs({"prev", "first", "tbprev"}) do tiko.Set(id, "Disabled", not open or V.page <= 1) end
  for _, id in ipairs({"next", "last", "tbnext"}) do tiko.Set(id, "Disabled", not open or V.page >= V.pages) end
  for _, id in ipairs({"back", "tbback"}) do tiko.Set(id, "Disabled", not open or #V.back == 0) end
  for _, id in ipairs({"forward", "tbforward"}) do tiko.Set(id, "Disabled", not open or #V.forward == 0) end
  for _, id in ipairs({"zoomin", "zoomout", "tbzoomin", "tbzoomout", "fitwidth", "fitpage", "close", "reload"}) do
    tiko.Set(id, "Disabled", not open)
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
  return math.max(0.1, z)
end

-- The page's size in pixels at a zoom.
local function scaled(zoom) return math.floor(V.pageWidth * zoom + 0.5), math.floor(V.pageHeight * zoom + 0.5) end

-- The page's brush at the zoom and the marks of the search matches and the
-- selection on it: pdf.GetBrush makes a vector brush at one pixel per point;
-- ScaleBrush has the pdf library render it again at the new size, so it
-- stays sharp. The old brush is freed and forgotten first, so a page the
-- engine cannot render leaves no brush that no longer exists behind.
local function renderPage()
  if V.brush then FreeBrush(V.brush) end
  V.brush, V.links = nil, {}
  local brush = pdf.GetBrush(V.doc, V.page, nil)
  V.pageWidth, V.pageHeight = GetBrushSize(brush)
  if V.fit then V.zoom = fittingZoom() end
  local ok, err = pcall(function() if V.zoom ~= 1 then ScaleBrush(brush, scaled(V.zoom)) end end)
  if not ok then
    FreeBrush(brush)
    error(err, 0)
  end
  V.brush = brush
  -- The marks and the selection in pixels at this zoom (a zoom or fit change renders again, so they follow it).
  for _, m in ipairs(V.matches) do
    if m.page == V.page then m.rects = rangeRects(m) end
  end
  if V.selection and V.selection.page == V.page then V.selection.rects = rangeRects(V.selection) end
  -- The links need the page's text: read once the loop turns, so the page shows first.
  V.linksDue = true
  PostUserEvent("links")
end

-- The links of the page shown: their rectangles in pixels of the brush, with
-- where they lead. A page whose text cannot be read has none.
local function readLinks()
  if not V.linksDue or not V.brush then return end
  V.linksDue = false
  pcall(function()
    loadText(V.page)
    local links = pdf.GetPageLinks(V.doc, V.page)
    for i = 0, #links do
      local l = links[i]
      if l then
        local r = toPixels(l.left, l.top, l.right, l.bottom)
        r.action, r.target = l.action, l.target
        V.links[#V.links + 1] = r
      end
    end
  end)
end

-- Renders the page shown; the canvas's virtual size becomes the page's. A
-- page the engine cannot read is told in the page area and the status bar,
-- and the viewer goes on (other pages still show).
local function render(scrollTop)
  V.pageError = nil
  local ok, err = pcall(renderPage)
  if not ok then
    V.pageError = string.format("Page %d cannot be shown: %s", V.page, errorText(err))
    status(V.pageError)
  end
  local w, h = 1, 1
  if V.brush then
    w, h = GetBrushSize(V.brush)
    w, h = w + 2 * MARGIN, h + 2 * MARGIN
  end
  -- The canvas paints again once: a new virtual size repaints it, else Redraw does (a move of the view repaints too).
  local resized = tiko.Get("page", "VirtWidth") ~= w or tiko.Get("page", "VirtHeight") ~= h
  if resized then tiko.Set("page", "VirtWidth", w, "VirtHeight", h) end
  if scrollTop then tiko.DoMethod("page", "Scroll", 0, 0) end
  if not resized then tiko.DoMethod("page", "Redraw") end
  showState()
  showSection()
  if pdfview.shown then pdfview.shown() end -- a robot's hook: the page is on the screen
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

local function zoomTo(zoom, fit)
  if not V.file then return end
  V.zoom, V.fit = zoom, fit
  render(false)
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
  render(false)
  tiko.DoMethod("page", "Scroll", math.floor(x + 0.5), math.floor(y + 0.5))
end

-- The next step of ZOOMS above (dir 1) or below (dir -1) the zoom shown,
-- also from a fitted zoom between two steps; the last step stays.
local function zoomStep(dir)
  local to = dir > 0 and ZOOMS[#ZOOMS] or ZOOMS[1]
  for i = #ZOOMS, 1, -1 do -- from the top: the last step above the zoom is the nearest
    if dir > 0 and ZOOMS[i] > V.zoom + 0.001 then to = ZOOMS[i] end
  end
  for _, z in ipairs(ZOOMS) do -- from the bottom: the last step below it is the nearest
    if dir < 0 and z < V.zoom - 0.001 then to = z end
  end
  zoomTo(to, nil)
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
  if V.brush then FreeBrush(V.brush) end -- brushes first: they keep the document open
  V.brush = nil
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
  render(true) -- the first page before the outline: the person sees it sooner
  showBookmarks()
end

-- --------------------------------------------------------------- selection
-- Ctrl+A selects the text of the page shown; Ctrl+C copies the selection to
-- the desktop's clipboard.
local function selectPage()
  if not V.brush then return end
  local ok, err = pcall(function()
    loadText(V.page)
    local sel = {page = V.page, index = 0, length = pdf.GetPageLen(V.doc, V.page)}
    sel.rects = rangeRects(sel)
    V.selection = sel
  end)
  if not ok then return status("The page's text cannot be read: " .. errorText(err)) end
  status(V.selection.length > 0 and string.format("%d characters selected", V.selection.length) or "No text on this page")
  tiko.DoMethod("page", "Redraw")
end

local function copySelection()
  local sel = V.selection
  if not sel or sel.length == 0 then return status("Nothing selected") end
  local ok, text = pcall(pdf.GetText, V.doc, sel.page, sel.index, sel.length)
  if not ok then return status("The selected text cannot be read: " .. errorText(text)) end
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
  render(false)
  local r = m.rects and m.rects[1]
  if r then tiko.DoMethod("page", "Scroll", math.max(0, r.x + MARGIN - 80), math.max(0, r.y + MARGIN - 80)) end
end

-- -------------------------------------------------------------------- links
-- A press on the page: page targets jump, a web address is shown.
local function press(e)
  tiko.Set("main", "ActiveObject", "page") -- the page takes the keyboard
  if not V.brush then return end
  readLinks() -- a click before the loop turned
  local px, py = e.x - V.left, e.y - MARGIN
  for _, l in ipairs(V.links) do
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
    if e.data == "links" then readLinks() end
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
                      notify="Paint;Pressed;DropFile"/>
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

showState()
-- A file named on the command line opens at once (not when another script drives this one).
if not PDFVIEW_STEPS and arg and arg[0] and arg[0]:match("pdfview%.lua$") then openDocument(arg[1]) end
-- A test or the robot may drive the window itself: PDFVIEW_STEPS then runs instead of the loop.
if PDFVIEW_STEPS then PDFVIEW_STEPS() else RunEventLoop() end
closeDocument()
tiko.FreeApp()
for n = 101, 108 do FreeBrush(n) end
