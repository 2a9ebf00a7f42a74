-- Fails the N-th host allocation, for every N, across a script that makes a
-- document with images, a font, outlines, destinations, annotations and page
-- labels and saves it. Every failure is a script error; a document left
-- behind refuses further use or goes on working, and freeing it is always
-- safe and gives back all its memory and temporary files.
local T = dofile(os.getenv("KS_TESTLIB"))
local P = dofile("pdftools.lua")
Require("sorvane")

local tempFiles = P.tempFiles

-- A PNG and a JPEG of a small page, made by poppler.
local source = P.path("sweep-source.pdf")
do
  local doc = pdf.CreateDocument()
  local page = doc:AddPage()
  page:SetWidth(20)
  page:SetHeight(20)
  page:SetRGBFill(1, 0, 0)
  page:Rectangle(0, 0, 10, 10)
  page:Fill()
  doc:SaveToFile(source)
  doc:Free()
end
local png = P.render(source, 1, 72, "sweep-source")
P.run("pdftoppm -jpeg -r 72 -singlefile " .. P.quote(source) .. " " .. P.quote(P.path("sweep-source")))
local jpeg = P.path("sweep-source.jpg")
local out = P.path("sweep.pdf")
local rect = {left = 10, bottom = 10, right = 60, top = 60}

local made -- the document of the current run
local function build()
  made = pdf.CreateDocument()
  local doc = made
  if not doc then error("no document") end
  local page = doc:AddPage()
  local name = doc:LoadFont("Bitstream Vera Sans", 80, 0, 1)
  page:BeginText()
  page:SetFontAndSize(doc:GetFont(name, "WinAnsiEncoding"), 10)
  page:TextOut(10, 700, "Sweep")
  page:EndText()
  page:DrawImage(doc:LoadPNGImage(png), 10, 100, 20, 20)
  page:DrawImage(doc:LoadPNGImage(png, 1), 40, 100, 20, 20)
  page:DrawImage(doc:LoadJPEGImage(jpeg), 70, 100, 20, 20)
  local second = doc:AddPage()
  local dest = second:CreateDestination()
  dest:SetXYZ(0, 700, 1)
  local root = doc:CreateOutline(nil, "Root", nil)
  local child = doc:CreateOutline(root, "Child", nil)
  child:SetDestination(dest)
  root:SetOpened(1)
  page:CreateTextAnnot(rect, "note", nil)
  page:CreateLinkAnnot(rect, dest)
  page:CreateURILinkAnnot(rect, "https://example.org/")
  doc:AddPageLabel(0, HPDF_PAGE_NUM_STYLE_DECIMAL, 1, "p-")
  doc:AddPageLabel(1, HPDF_PAGE_NUM_STYLE_UPPER_ROMAN, 1, nil)
  T.eq(doc:SaveToFile(out), 0, "save")
end

local baseline, baseFiles = HeldMemory(), tempFiles()
-- The run without failures: the file is sound.
build()
P.check(out)
made:Free()
T.eq(HeldMemory(), baseline, "memory after the plain run")

local messages, runs, finished = {}, 0, false
local n = 0
while not finished do
  n = n + 1
  made = nil
  FailAllocation(n)
  local ok, err = pcall(build)
  -- When the failure is still pending, it falls on this probe: the run had fewer allocations.
  local probe = pdf.CreateDocument()
  FailAllocation(0)
  if probe then probe:Free() else finished = true end
  if not ok then
    T.eq(type(err), "string", "allocation " .. n .. ": a script error")
    messages[err] = (messages[err] or 0) + 1
  end
  if made then
    -- The document either goes on or refuses with a clear error.
    local usable, why = pcall(made.AddPage, made)
    T.ok(usable or why:find("unusable after a failed memory allocation", 1, true) or why:find("Memory allocation failed", 1, true),
      "allocation " .. n .. ": " .. tostring(why))
    made:Free()
    made:Free()
  end
  T.eq(HeldMemory(), baseline, "memory after failing allocation " .. n)
  T.eq(tempFiles(), baseFiles, "temporary files after failing allocation " .. n)
  runs = runs + 1
end
T.ok(runs > 100, "the run allocates (" .. runs .. " runs)")
for m, count in pairs(messages) do print(string.format("%5d x %s", count, (m:gsub("\n", " ")))) end
print("allocation sweep: ok, " .. runs .. " runs")
