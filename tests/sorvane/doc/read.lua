-- Reads the document that create.lua writes and checks what it finds there: one page
-- and no title, the page's two lines of text, where a word occurs, and the page as a
-- brush of the page's size (A5 at one pixel per point).
Require("sorvane")
local file = (arg and arg[1]) or "hello.pdf"

pdf.OpenDocument(1, file)
assert(GetAttribute(pdf.GetObjectType(), 1, PDFATTRPAGES) == 1, "one page")
assert(pdf.GetMetaText(1, "Title") == "", "no title")

pdf.LoadPage(1, 1, 1)                        -- page 1 with its text
local text = pdf.GetText(1, 1, 0, -1)        -- the whole text of the page
assert(text == "Hello, PDF\r\nWritten by a script.", "the page's text: " .. text)

local found = {}
pdf.FindStart(1, 1, "script")
while pdf.FindNext(1, 1) == 1 do
  local index, length = pdf.GetFindResult(1, 1) -- characters count from 0
  found[#found + 1] = index .. "+" .. length
end
assert(table.concat(found, " ") == "25+6", "one match, at character 25: " .. table.concat(found, " "))

local brush = pdf.GetBrush(1, 1, nil)        -- the page as a vector brush
local width, height = GetBrushSize(brush)
assert(width == 419 and height == 595, "brush of 419 x 595: " .. width .. " x " .. height)
FreeBrush(brush)                             -- brushes first: they keep the document open
pdf.FreePage(1, 1)
pdf.CloseDocument(1)
