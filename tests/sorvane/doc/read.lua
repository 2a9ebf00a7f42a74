-- Reads a document: its page count and title, the text of page 1, where a word
-- occurs, and page 1 as a brush.
Require("sorvane")
local file = (arg and arg[1]) or "hello.pdf"

pdf.OpenDocument(1, file)
local pages = GetAttribute(pdf.GetObjectType(), 1, PDFATTRPAGES)
print("pages:", pages, "title:", pdf.GetMetaText(1, "Title"))

pdf.LoadPage(1, 1, 1)                        -- page 1 with its text
print(pdf.GetText(1, 1, 0, -1))              -- the whole text of the page
pdf.FindStart(1, 1, "script")
while pdf.FindNext(1, 1) == 1 do
  local index, length = pdf.GetFindResult(1, 1)
  print("found at character", index, "length", length)
end

local brush = pdf.GetBrush(1, 1, nil)        -- the page as a vector brush
print("brush size:", GetBrushSize(brush))
FreeBrush(brush)                             -- brushes first: they keep the document open
pdf.FreePage(1, 1)
pdf.CloseDocument(1)
