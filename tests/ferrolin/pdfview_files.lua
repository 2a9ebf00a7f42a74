-- Writes the PDF viewer's test files into a folder: a document of three pages
-- with known text, bookmarks, a link and a title with a line break, a locked
-- one, and a sample of odd files (damaged xref, missing objects, a damaged
-- page, control characters in the title, a huge page, no pages, no PDF).
-- Load with dofile; M.write(folder) answers a table name -> path.
Require("sorvane")
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local raw = dofile(here .. "../sorvane/rawpdf.lua")
local M = {}

-- The known words of the document, page by page.
M.words = {"alpha report", "beta figures", "alpha summary"}
M.password = "secret"

local function readAll(path)
  local f = assert(io.open(path, "rb"))
  local text = f:read("a")
  f:close()
  return text
end

local function writeAll(path, text)
  local f = assert(io.open(path, "wb"))
  f:write(text)
  f:close()
  return path
end

-- Three pages, each with its words; bookmarks to pages 1 and 3 (the second
-- under the first); a link on page 1 to page 3; the title has a line break
-- and a tab. With a password the file is locked.
local function document(path, password)
  local doc = pdf.CreateDocument()
  local font = doc:GetFont("Helvetica")
  local pages = {}
  for n, words in ipairs(M.words) do
    local page = doc:AddPage()
    page:SetSize(HPDF_PAGE_SIZE_A5, HPDF_PAGE_PORTRAIT)
    page:BeginText()
    page:SetFontAndSize(font, 20)
    page:TextOut(40, 500, words)
    page:SetFontAndSize(font, 12)
    page:TextOut(40, 470, "Page " .. n .. " of the sample.")
    page:EndText()
    pages[n] = page
  end
  local first = doc:CreateOutline(nil, "Start", nil)
  first:SetDestination(pages[1]:CreateDestination())
  local last = doc:CreateOutline(first, "Summary", nil)
  last:SetDestination(pages[3]:CreateDestination())
  pages[1]:CreateLinkAnnot({left = 40, bottom = 460, right = 240, top = 490}, pages[3]:CreateDestination())
  doc:SetInfoAttr(HPDF_INFO_TITLE, "Sample report\nsecond line\tafter a tab")
  if password then doc:SetPassword("owner-" .. password, password) end
  doc:SaveToFile(path)
  doc:Free()
  return path
end

function M.write(folder)
  os.execute("mkdir -p '" .. folder .. "'")
  local f = {}
  local function at(name) return folder .. "/" .. name end
  f.sample = document(at("sample.pdf"), nil)
  f.locked = document(at("locked.pdf"), M.password)
  local sample = readAll(f.sample)
  -- Odd files the viewer must survive.
  f.missing = at("missing.pdf")
  f.notpdf = writeAll(at("notpdf.pdf"), "Plain text, no PDF at all.\n")
  f.empty = writeAll(at("empty.pdf"), "")
  f.truncated = writeAll(at("truncated.pdf"), sample:sub(1, #sample * 2 // 5))
  f.badxref = writeAll(at("badxref.pdf"), (sample:gsub("startxref\n%d+", "startxref\n999999")))
  f.damagedpage = raw.write(at("damagedpage.pdf"), {
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R 9 0 R 3 0 R] /Count 3 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R >>",
    "<< /Length 33 >>\nstream\nBT /F1 12 Tf 20 100 Td (x) Tj ET\nendstream",
  })
  f.missingobjects = raw.write(at("missingobjects.pdf"), {
    "<< /Type /Catalog /Pages 2 0 R /Outlines 7 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 8 0 R /Resources 9 0 R >>",
  })
  f.nopages = raw.write(at("nopages.pdf"), {
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [] /Count 0 >>",
  })
  f.huge = raw.page(at("huge.pdf"), 200000, 200000, "0 0 1 rg 0 0 100000 100000 re f")
  -- Control characters in the title: a bell, a line break, an escape.
  local titled = raw.write(at("title.pdf"), {
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] >>",
    "<< /Title (Odd\\007title\\nwith\\033controls) >>",
  })
  f.title = writeAll(titled, (readAll(titled):gsub("/Root 1 0 R", "/Root 1 0 R /Info 4 0 R")))
  return f
end

return M
