-- Writes a one-page document with a heading, a line of text and a filled box.
Require("sorvane")
local out = (arg and arg[1]) or "hello.pdf"

local doc = pdf.CreateDocument()
local font = doc:GetFont("Helvetica")
local page = doc:AddPage()
page:SetSize(HPDF_PAGE_SIZE_A5, HPDF_PAGE_PORTRAIT)

page:BeginText()
page:SetFontAndSize(font, 24)
page:TextOut(40, 500, "Hello, PDF")
page:SetFontAndSize(font, 12)
page:TextOut(40, 470, "Written by a script.")
page:EndText()

page:SetRGBFill(0.2, 0.4, 0.8)
page:Rectangle(40, 380, 200, 60)
page:Fill()

doc:SaveToFile(out)
doc:Free()
