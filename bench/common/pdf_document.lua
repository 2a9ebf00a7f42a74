-- The document the viewer benchmarks open: PAGES pages, each a heading, forty
-- lines of text and a box, a bookmark every ten pages; written to FILE.
--   local write = dofile(".../bench/common/pdf_document.lua"); write(file, pages)
-- Needs the PDF plugin (Require("sorvane")).
return function(file, pages)
  local doc = pdf.CreateDocument()
  local font = doc:GetFont("Helvetica")
  local root = doc:CreateOutline(nil, "Pages", nil)
  for p = 1, pages do
    local page = doc:AddPage()
    page:SetSize(HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT)
    page:BeginText()
    page:SetFontAndSize(font, 24)
    page:TextOut(60, 760, "Page " .. p)
    page:SetFontAndSize(font, 11)
    for line = 1, 40 do page:TextOut(60, 720 - line * 15, "Line " .. line .. " of page " .. p .. " of the document.") end
    page:EndText()
    page:SetRGBFill(0.2, 0.4, 0.8)
    page:Rectangle(60, 60, 200, 60 + p)
    page:Fill()
    if p % 10 == 1 then doc:CreateOutline(root, "Page " .. p, nil):SetDestination(page:CreateDestination()) end
  end
  doc:SaveToFile(file)
  doc:Free()
end
