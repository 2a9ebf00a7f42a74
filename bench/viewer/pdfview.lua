-- The PDF viewer (examples/pdfview.lua) on a document of 100 pages, driven by
-- the robot: from Open (the file requester answered) to the first page
-- rendered (the viewer's hook after its render, before the outline is read),
-- to the first page painted on the canvas (the viewer's hook in its Paint,
-- page 1's rendered picture drawn), to everything the open does handled (the
-- outline in the tree too), and one page step (PageDown to the next page
-- painted), against the pdf library alone in the same run: OpenDocument with
-- GetBrush of page 1, and GetBrush of a page. Medians of ROUNDS runs, wall
-- time (the engine renders in its own process). Last the memory the process
-- holds (HeapInUse) after 20 switches between documents of distinct titles
-- less after 3 (a viewer that keeps nothing of a closed document: about 0).
--   kestrune --headless bench/viewer/pdfview.lua [PAGES] [ROUNDS]
Require("ferrolin")
Require("sorvane")
Require("robot")
local pages = tonumber(arg[1]) or 100
local rounds = tonumber(arg[2]) or 15
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local settle = dofile(here .. "../../tests/lib/testing.lua").settle -- the robot's input and its events, handled
local file = os.tmpname() .. ".pdf"

dofile(here .. "../common/pdf_document.lua")(file, pages)

-- Small documents of three pages, each with a title of its own (the window's title and status bar change).
local SWITCHES = 23
local small = {}
for n = 1, SWITCHES do
  local d = pdf.CreateDocument()
  local f = d:GetFont("Helvetica")
  for p = 1, 3 do
    local page = d:AddPage()
    page:SetSize(HPDF_PAGE_SIZE_A5, HPDF_PAGE_PORTRAIT)
    page:BeginText()
    page:SetFontAndSize(f, 20)
    page:TextOut(40, 500, "Document " .. n .. ", page " .. p)
    page:EndText()
  end
  d:SetInfoAttr(HPDF_INFO_TITLE, "A document of its own, number " .. n)
  small[n] = os.tmpname() -- the name made, and the document beside it
  small[n] = small[n] .. ".pdf"
  d:SaveToFile(small[n])
  d:Free()
end

local function median(t)
  table.sort(t)
  return t[(#t + 1) // 2]
end

-- The pdf library alone: open and render page 1; render one page.
local openAlone, stepAlone = {}, {}
for r = 1, rounds do
  local t0 = Clock()
  pdf.OpenDocument(100, file)
  local brush = pdf.GetBrush(100, 1, nil)
  openAlone[r] = Clock() - t0
  t0 = Clock()
  local next = pdf.GetBrush(100, 1 + r % pages, nil)
  stepAlone[r] = Clock() - t0
  FreeBrush(next)
  FreeBrush(brush)
  pdf.CloseDocument(100)
end

-- The viewer: Open through the file requester until page 1 is painted; PageDown until the next is.
PDFVIEW_STEPS = function()
  local V = pdfview
  local openViewer, stepViewer, firstViewer, shownViewer = {}, {}, {}, {}
  local rendered, drawn -- when the viewer first rendered a page, and drew page 1 rendered on the canvas
  V.shown = function() rendered = rendered or Clock() end
  V.drawn = function(first)
    local page = V.shownPages[1]
    if first == 1 and page and page.brush then drawn = drawn or Clock() end
  end
  for r = 1, rounds do
    robot.Answer("text", file)
    rendered, drawn = nil, nil
    local t0 = Clock()
    robot.Menu("open")
    settle()
    openViewer[r] = Clock() - t0
    firstViewer[r] = rendered - t0
    shownViewer[r] = drawn - t0
    assert(V.painted == 1 and V.pages == pages, "page 1 of the document painted")
    t0 = Clock()
    robot.Key("page", "pagedown")
    settle()
    stepViewer[r] = Clock() - t0
    assert(V.painted == 2, "page 2 painted")
    robot.Menu("close")
    settle()
  end
  local function row(what, viewer, alone)
    print(string.format("%-38s viewer %7.2f ms   pdf.GetBrush alone %7.2f ms   ratio %.2f", what,
                        median(viewer) * 1000, median(alone) * 1000, median(viewer) / median(alone)))
  end
  print(string.format("%d pages, medians of %d rounds", pages, rounds))
  row("Open to the first page rendered", firstViewer, openAlone)
  row("Open to the first page shown", shownViewer, openAlone)
  row("Open to everything handled", openViewer, openAlone)
  row("a page step (PageDown)", stepViewer, stepAlone)
  -- Memory over document switches: each opened through the requester, a page on, the window drawn.
  local heap
  local shot = os.tmpname()
  for n = 1, SWITCHES do
    if n == 4 then
      collectgarbage()
      heap = HeapInUse()
    end
    robot.Answer("text", small[n])
    robot.Menu("open")
    settle()
    robot.Key("page", "pagedown")
    settle()
    assert(V.file == small[n] and robot.Screenshot(shot, "main") == 1, "document " .. n .. " shown")
  end
  os.remove(shot)
  collectgarbage()
  print(string.format("%-38s %.2f MB over %d switches (%.2f MB held before them)", "memory over document switches",
                      (HeapInUse() - heap) / 1048576, SWITCHES - 3, heap / 1048576))
end

dofile(here .. "../../examples/pdfview.lua")
os.remove(file)
for _, name in ipairs(small) do
  os.remove(name)
  os.remove(name:sub(1, -5))
end
