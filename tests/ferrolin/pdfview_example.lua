-- The PDF viewer example runs as a person would use it: examples/pdfview_robot.lua
-- opens the reading tests' PDF files and a file that is no PDF through the file
-- requester, steps pages, clicks a bookmark and a link and searches. What the
-- viewer reports must be what the pdf library alone reads from the same files.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
local fx = os.getenv("KS_FIXTURES")
Require("sorvane")

local function name(file) return file:match("[^/]*$") end

-- The bookmarks as the viewer's tree must show them.
local function marks(list)
  local parts, i = {}, 0
  while list[i] do
    local b = list[i]
    parts[#parts + 1] = b.title .. (b.children[0] and " [" .. marks(b.children) .. "]" or "")
    i = i + 1
  end
  return table.concat(parts, ", ")
end

-- The bookmarks in outline order, each with its target page (0: none).
local function flatten(list, into)
  local i = 0
  while list[i] do
    local b = list[i]
    into[#into + 1] = {title = b.title, page = b.action == PDFACTION_GOTO and b.target or 0}
    flatten(b.children, into)
    i = i + 1
  end
  return into
end

-- The bookmark the tree must light on each page: of those leading to the last
-- page at or before it, the last in the outline; "-" before the first.
local function sections(pages)
  local marks, lit = flatten(pdf.GetBookmarks(1), {}), {}
  for page = 1, pages do
    local best, at = "-", 0
    for _, m in ipairs(marks) do
      if m.page > 0 and m.page <= page and m.page >= at then best, at = m.title, m.page end
    end
    lit[page] = best
  end
  return lit
end

-- The lines the robot prints for one file, from the pdf library alone.
local lit = {} -- file name -> the lit bookmark of each page
local function expected(file, word)
  pdf.OpenDocument(1, file)
  local pages = GetAttribute(pdf.GetObjectType(), 1, PDFATTRPAGES)
  lit[name(file)] = sections(pages)
  local lines = {
    string.format("opened %s: %d pages", name(file), pages),
    "bookmarks: " .. marks(pdf.GetBookmarks(1)),
    string.format("after PageDown twice: page %d of %d", math.min(3, pages), pages),
  }
  local count, link = 0, nil
  for page = 1, pages do
    pdf.LoadPage(1, page, 1)
    local l = pdf.GetPageLinks(1, page)[0]
    if l and not link then
      local outcome = l.action == PDFACTION_GOTO and string.format("Link to page %d, page %d of %d", l.target, l.target, pages)
        or l.action == PDFACTION_URI and string.format("Link: %s, page %d of %d", l.target, page, pages)
        or string.format("page %d of %d", page, pages)
      link = string.format("link on page %d: %s", page, outcome)
    end
    pdf.FindStart(1, page, word)
    while pdf.FindNext(1, page) == 1 do count = count + 1 end
    pdf.FreePage(1, page)
  end
  pdf.CloseDocument(1)
  if link then lines[#lines + 1] = link end
  lines[#lines + 1] = string.format("search %q: %d matches", word, count)
  return lines, count
end

local files = {
  {fx .. "/structure.pdf", "chapter"},
  {fx .. "/text.pdf", "cat"},
  {fx .. "/links.pdf", "links"},
}
local args, want = {}, {}
for _, f in ipairs(files) do
  args[#args + 1] = string.format("%q", f[1] .. "=" .. f[2])
  local lines, count = expected(f[1], f[2])
  T.ok(count > 0, name(f[1]) .. ": the word is there to find")
  for _, line in ipairs(lines) do want[#want + 1] = line end
end
-- A file that is no PDF: a requester, and the viewer keeps the document it had; then the
-- first file dropped on the page opens again.
args[#args + 1] = string.format("%q", fx .. "/fake.pdf")
want[#want + 1] = "requester: Cannot open " .. fx .. "/fake.pdf:"
want[#want + 1] = "not opened: fake.pdf (the viewer shows links.pdf"
want[#want + 1] = "dropped on the page: structure.pdf, page 1 of 3"
want[#want + 1] = "the host is alive: structure.pdf"
want[#want + 1] = "closed; callback errors: 0"
want[#want + 1] = "screenshots written to " .. folder

os.execute("rm -rf '" .. folder .. "'")
local code, out = T.runHost(string.format("arg = nil; local f = assert(loadfile(%q)); f(%q, %s)", example, folder,
                                          table.concat(args, ", ")))
T.eq(code, 0, "the example ends normally: " .. out)
T.inOrder(out, want)
-- The structure file's bookmarks: the nested tree, and a click on one shows its page.
T.inOrder(out, {"bookmarks: Contents [First chapter [Section 1.1], Last chapter]", 'bookmark "First chapter": page 1 of 3'})
T.pictures(folder, {"pdfview_1_page1.png", "pdfview_1_pagedown.png", "pdfview_1_bookmark.png", "pdfview_1_link.png",
                    "pdfview_2_search.png", "pdfview_requester_1.png", "pdfview_window.png"})

-- The tree's highlight followed the pages: the robot paged from where the
-- bookmark took it to the last page, then from the first page back (one page a
-- step: lighting a bookmark never sent the viewer to its page), and on each
-- page the lit bookmark is that of the page's section.
local checked = 0
for file, block in out:gmatch("opened ([^:]+): (.-)search") do
  local line = block:match("lit bookmarks: ([^\n]*)")
  T.ok(line, file .. ": the lit bookmarks were told")
  local seen, pages = {}, #lit[file]
  for page, title in (line or ""):gmatch("(%d+) ([^,]+)") do seen[#seen + 1] = {tonumber(page), title} end
  T.eq(#seen, pages, file .. ": every page visited once: " .. tostring(line))
  for i, v in ipairs(seen) do
    T.eq(v[1], (seen[1][1] + i - 2) % pages + 1, file .. ": the page after step " .. i)
    T.eq(v[2], lit[file][v[1]], file .. ": the bookmark lit on page " .. v[1])
  end
  checked = checked + 1
end
T.eq(checked, #files, "the lit bookmarks of each file")
-- The structure file: the bookmark "First chapter" clicked, then paging on lights "Section 1.1" and then
-- "Last chapter"; text.pdf's only bookmark (page 2) is lit from page 3 on, so a double click picks it, and
-- before its page none is.
T.inOrder(out, {'bookmark "First chapter": page 1 of 3', "lit bookmarks: 1 First chapter, 2 Section 1.1, 3 Last chapter",
                'bookmark "Ωμέγα" (lit: a double click): page 2 of 3', "lit bookmarks: 2 Ωμέγα, 3 Ωμέγα, 1 -"})

-- Fit width and fit page follow the window; a zoom chosen by hand stays. Each
-- line: the canvas's size, the page's size in pixels, the zoom and how many
-- times the page was rendered since the line before.
local fit = {}
for what, cw, ch, pw, ph, zoom, renders in out:gmatch(
  "\n([%a ,]+): canvas (%d+)x(%d+), page (%d+)x(%d+), zoom (%d+) %%, renders (%d+)") do
  fit[what] = {cw = tonumber(cw), ch = tonumber(ch), pw = tonumber(pw), ph = tonumber(ph), zoom = tonumber(zoom),
               renders = tonumber(renders)}
end
local function near(a, b) return math.abs(a - b) <= 1 end
local ROOM = 2 * 16 + 20 -- the viewer's margins around the page and the room kept for a scroll bar
local function fitsWidth(f) return f and near(f.pw, f.cw - ROOM) end
local function fitsPage(f)
  return f and f.pw <= f.cw - ROOM + 1 and f.ph <= f.ch - ROOM + 1 and (near(f.pw, f.cw - ROOM) or near(f.ph, f.ch - ROOM))
end
local w1, w2, w3 = fit["fit width"], fit["fit width, wider"], fit["fit width, wider in three steps"]
local p1, p2, p3 = fit["fit page"], fit["fit page, narrower"], fit["fit page, taller"]
local z1, z2 = fit["zoom in"], fit["zoom in, smaller"]
T.ok(w1 and w2 and w3 and p1 and p2 and p3 and z1 and z2, "every resizing step was told: " .. out)
for _, c in ipairs({{w1, "fit width"}, {w2, "a wider window"}, {w3, "three sizes in one turn"}}) do
  T.ok(fitsWidth(c[1]), c[2] .. ": the page is as wide as the canvas less the margins")
  T.eq(c[1].renders, 1, c[2] .. ": rendered once")
end
T.ok(w2.cw > w1.cw and w2.zoom > w1.zoom, "wider window, larger fitted zoom")
T.ok(w3.cw > w2.cw and w3.zoom > w2.zoom, "wider again (three sizes in one turn), larger fitted zoom")
T.ok(fitsPage(p1) and near(p1.ph, p1.ch - ROOM), "fit page: the page fits, as tall as the canvas allows")
T.eq(p1.renders, 1, "fit page: rendered once")
T.ok(p2.cw < p1.cw and p2.ch == p1.ch and fitsPage(p2), "fit page, narrower: the page still fits by its height")
T.eq(p2.zoom .. " " .. p2.renders, p1.zoom .. " 0", "fit page, narrower: the same zoom, not rendered again")
T.ok(p3.ch > p2.ch and p3.zoom > p2.zoom and fitsPage(p3), "fit page, taller window: a larger fitted zoom")
T.eq(p3.renders, 1, "fit page, taller: rendered once")
T.eq(z1.renders, 1, "zoom in: rendered")
-- From a fitted zoom between two of the viewer's steps, Zoom in and Zoom out take the nearest step that way.
local STEPS = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400}
local function nearest(zoom, dir)
  local found
  for _, z in ipairs(STEPS) do
    if (dir > 0 and z > zoom and not found) or (dir < 0 and z < zoom) then found = z end
  end
  return found
end
local p4, z3 = fit["fit page again"], fit["zoom out"]
T.ok(p4 and z3 and fitsPage(p4), "fit page again: the page fits")
T.eq(z1.zoom, nearest(p3.zoom, 1), "zoom in from " .. p3.zoom .. " %: the next step up")
T.eq(z3.zoom, nearest(p4.zoom, -1), "zoom out from " .. p4.zoom .. " %: the next step down")
T.ok(z2.cw ~= z1.cw or z2.ch ~= z1.ch, "zoom in, smaller: the canvas changed size")
T.eq(z2.zoom .. " % " .. z2.renders .. " " .. z2.pw, z1.zoom .. " % 0 " .. z1.pw, "a zoom chosen by hand stays over a resize")
