-- Values libharu takes without checking: enumerations out of range, reals
-- that are not finite or beyond libharu's limits, handles of the wrong kind,
-- pixel memory shorter than the image, and failures libharu records without
-- telling its error handler. Each is refused with a clear error, and the
-- document saved afterwards is sound.
local T = dofile(os.getenv("KS_TESTLIB"))
local P = dofile("pdftools.lua")
Require("sorvane")

local baseline = HeldMemory()
local doc = pdf.CreateDocument()
local page = doc:AddPage()
local rect = {left = 10, bottom = 10, right = 100, top = 100}
local point = {x = 10, y = 10}
local font = doc:GetFont("Helvetica")
local encoder = doc:GetEncoder("StandardEncoding")
local text = page:CreateTextAnnot(rect, "note", nil)
local line = page:CreateLineAnnot("line", nil)
local freeText = page:CreateFreeTextAnnot(rect, "free", nil)
local extgs = doc:CreateExtGState()
local mem = AllocMem(16)
local image = doc:CreateImageFromMem(MemPointer(mem), 4, 4, HPDF_CS_DEVICE_GRAY, 8)
local outline = doc:CreateOutline(nil, "top", nil)
local dest = page:CreateDestination()
local link = page:CreateLinkAnnot(rect, dest)

local function range(pos, value, low, high)
  return string.format("Argument %d is out of range: %s is not from %d to %d!", pos, value, low, high)
end

-- Enumerations: every value outside libharu's range is refused before libharu sees it.
local enumerations = {
  {"GetInfoAttr(-1)", doc.GetInfoAttr, {doc, -1}, range(2, -1, 0, 9)},
  {"SetInfoAttr(-1)", doc.SetInfoAttr, {doc, -1, "x"}, range(2, -1, 0, 9)},
  {"SetInfoAttr(20)", doc.SetInfoAttr, {doc, 20, "x"}, range(2, 20, 0, 9)},
  {"CreateStampAnnot stamp -1", page.CreateStampAnnot, {page, rect, -1, "t", nil}, range(3, -1, 0, 13)},
  {"SetMarkupAnnotIntent(100)", text.SetMarkupAnnotIntent, {text, 100}, range(2, 100, 0, 6)},
  {"SetFreeTextAnnotLineEndingStyle(100, 0)", freeText.SetFreeTextAnnotLineEndingStyle, {freeText, 100, 0},
   range(2, 100, 0, 9)},
  {"SetLineAnnotPosition style 100", line.SetLineAnnotPosition, {line, point, 100, point, 0}, range(3, 100, 0, 9)},
  {"CreateTextMarkupAnnot subtype 2^31", page.CreateTextMarkupAnnot, {page, rect, "t", nil, 2^31},
   range(5, 2147483648, 0, 16)},
  {"SetLineAnnotCaption position 2^31", line.SetLineAnnotCaption, {line, 1, 2^31, 0, 0}, range(3, 2147483648, 0, 1)},
  {"SetLineCap(-1)", page.SetLineCap, {page, -1}, range(2, -1, 0, 2)},
  {"SetLineJoin(3)", page.SetLineJoin, {page, 3}, range(2, 3, 0, 2)},
  {"SetSize size -1", page.SetSize, {page, -1, 0}, range(2, -1, 0, 11)},
  {"SetSize direction 2", page.SetSize, {page, 0, 2}, range(3, 2, 0, 1)},
  {"SetTextRenderingMode(8)", page.SetTextRenderingMode, {page, 8}, range(2, 8, 0, 7)},
  {"SetPageLayout(-5)", doc.SetPageLayout, {doc, -5}, range(2, -5, 0, 5)},
  {"SetPageMode(math.mininteger)", doc.SetPageMode, {doc, math.mininteger}, range(2, math.mininteger, 0, 3)},
  {"SetBlendMode(12)", extgs.SetBlendMode, {extgs, 12}, range(2, 12, 0, 11)},
  {"SetTextAnnotIcon(-1)", text.SetTextAnnotIcon, {text, -1}, range(2, -1, 0, 6)},
  {"SetSlideShow(99, 1, 1)", page.SetSlideShow, {page, 99, 1, 1}, range(2, 99, 0, 16)},
  {"SetBorderStyle subtype 9", text.SetBorderStyle, {text, 9, 1, 1, 1, 0}, range(2, 9, 0, 4)},
  {"AddPageLabel style 9", doc.AddPageLabel, {doc, 0, 9, 1}, range(3, 9, 0, 4)},
  {"SetEncryptionMode(1)", doc.SetEncryptionMode, {doc, 1}, range(2, 1, 2, 3)},
  {"TextRect align 4", page.TextRect, {page, 0, 100, 100, 0, "x", 4}, range(7, 4, 0, 3)},
  {"SetLinkAnnotHighlightMode(4)", link.SetLinkAnnotHighlightMode, {link, 4}, range(2, 4, 0, 3)},
  {"LoadRawImage colour space 11", doc.LoadRawImage, {doc, "x", 1, 1, 11}, range(5, 11, 0, 10)},
}
for _, c in ipairs(enumerations) do T.fails(c[4], c[2], table.unpack(c[3])) end
-- The highest value of a range still reaches libharu.
T.eq(page:SetLineCap(2), 0, "the last line cap")
T.eq(doc:SetInfoAttr(HPDF_INFO_KEYWORDS, "words"), 0, "a text attribute")
T.eq(doc:GetInfoAttr(HPDF_INFO_KEYWORDS), "words", "read back")

-- Reals: NaN, infinities and numbers beyond libharu's limits never reach a content stream.
local function real(what) return what .. " must be a finite number from -32767 to 32767!" end
local reals = {
  {"Arc with angles of -1e30", page.Arc, {page, 100, 100, 50, -1e30, -1e30}, real("Argument 5")},
  {"Arc with a NaN angle", page.Arc, {page, 100, 100, 50, 0 / 0, 90}, real("Argument 5")},
  {"Arc with an infinite angle", page.Arc, {page, 100, 100, 50, 0, math.huge}, real("Argument 6")},
  {"Arc with math.mininteger", page.Arc, {page, 100, 100, 50, math.mininteger, 0}, real("Argument 5")},
  {"MoveTo(NaN, 1e300)", page.MoveTo, {page, 0 / 0, 1e300}, real("Argument 2")},
  {"Concat with NaN", page.Concat, {page, 0 / 0, 0, 0, 1, 0, 0}, real("Argument 2")},
  {"LineTo beyond the limit", page.LineTo, {page, 32768, 0}, real("Argument 2")},
  {"TextRect with -inf", page.TextRect, {page, -math.huge, 100, 100, 0, "x", 0}, real("Argument 2")},
  {"a rectangle field", page.CreateSquareAnnot, {page, {left = 0, bottom = 0, right = 0 / 0, top = 1}, "t", nil},
   real("Field \"right\" of argument 2")},
  {"a point field", line.SetLineAnnotPosition, {line, {x = 1e40, y = 0}, 0, point, 0}, real("Field \"x\" of argument 2")},
  {"font MeasureText font size", font.MeasureText, {font, "abc", 100, math.huge, 0, 0, 0}, real("Argument 4")},
  {"dest SetXYZ zoom", dest.SetXYZ, {dest, 0, 0, 1e9}, real("Argument 4")},
}
for _, c in ipairs(reals) do T.fails(c[4], c[2], table.unpack(c[3])) end
-- Equal angles would make libharu divide by zero.
T.fails("The specified value is out of range. (detail 0)\n", page.Arc, page, 100, 100, 50, 90, 90)
T.fails("The specified value is out of range. (detail 0)\n", page.Arc, page, 100, 100, 50, -270, 90 - 360)
-- A whole arc within the limits still works.
T.eq(page:Arc(100, 100, 50, -32000, -31900), 0, "an arc with large angles")
T.eq(page:Stroke(), 0, "stroke")

-- Handles of the wrong kind: a document is never a libharu object, and each
-- handle argument names its kind.
local kinds = {
  {"img:AddSMask(doc)", image.AddSMask, {image, doc}, 2},
  {"img:SetMaskImage(doc)", image.SetMaskImage, {image, doc}, 2},
  {"img:SetMaskImage(encoder)", image.SetMaskImage, {image, encoder}, 2},
  {"CreateOutline with a document as encoder", doc.CreateOutline, {doc, nil, "x", doc}, 4},
  {"CreateOutline with a page as parent", doc.CreateOutline, {doc, page, "x", nil}, 2},
  {"CreateStampAnnot with a page as encoder", page.CreateStampAnnot, {page, rect, 0, "Hello", page}, 5},
  {"CreateProjectionAnnot with a font as encoder", page.CreateProjectionAnnot, {page, rect, "t", font}, 4},
  {"SetMarkupAnnotPopup(doc)", text.SetMarkupAnnotPopup, {text, doc}, 2},
  {"CreatePopupAnnot with a document as parent", page.CreatePopupAnnot, {page, rect, doc}, 3},
  {"SetFontAndSize with an image", page.SetFontAndSize, {page, image, 10}, 2},
  {"DrawImage with a font", page.DrawImage, {page, font, 0, 0, 1, 1}, 2},
  {"ExecuteXObject with a document", page.ExecuteXObject, {page, doc}, 2},
  {"SetExtGState with an outline", page.SetExtGState, {page, outline}, 2},
  {"SetDestination with a page", outline.SetDestination, {outline, page}, 2},
  {"InsertPage before an annotation", doc.InsertPage, {doc, text}, 2},
}
for _, c in ipairs(kinds) do
  T.fails(string.format("Unexpected HPDF handle type in argument %d!", c[4]), c[2], table.unpack(c[3]))
end
T.eq(page:ExecuteXObject(image), 0, "an image is an X object")
T.eq(type(page:CreateStampAnnot(rect, 0, "Hello", encoder)), "userdata", "an encoder as encoder")

-- Pixel memory: the image must fit inside the block the pointer points into.
T.fails("The memory in argument 2 is smaller than the 50331648 bytes of the image!",
  doc.CreateImageFromMem, doc, MemPointer(mem), 4096, 4096, HPDF_CS_DEVICE_RGB, 8)
T.fails("The memory in argument 2 is smaller than the 18 bytes of the image!",
  doc.CreateImageFromMem, doc, MemPointer(mem), 3, 2, HPDF_CS_DEVICE_RGB, 8)
T.eq(type(doc:CreateImageFromMem(MemPointer(mem), 4, 4, HPDF_CS_DEVICE_GRAY, 8)), "userdata", "16 bytes fit")
T.eq(type(doc:CreateImageFromMem(MemPointer(mem), 8, 8, HPDF_CS_DEVICE_GRAY, 2)), "userdata", "2-bit rows fit")
T.fails("Unsupported image format. (detail 3)\n", doc.CreateImageFromMem, doc, MemPointer(mem), 4, 4,
  HPDF_CS_DEVICE_GRAY, 3)
T.fails("An invalid value is set. (detail 0)\n", doc.CreateImageFromMem, doc, MemPointer(mem), 0, 4,
  HPDF_CS_DEVICE_GRAY, 8)
T.failsLike("^1%. Invalid color_space", doc.CreateImageFromMem, doc, MemPointer(mem), 1, 1, HPDF_CS_PATTERN, 8)

-- Failures libharu records without calling the handler are raised, and the
-- document goes on working.
T.fails("Cannot open a file. (Detailed code is set.) (detail 0)\n", doc.AttachFile, doc, P.path("no-such-attachment"))
T.eq(type(doc:AddPage()), "userdata", "AddPage after a failed AttachFile")
T.eq(doc:UseUTFEncodings(), 0, "UTF-8 encodings")
-- libharu records the second registration without telling the handler.
T.fails("Tried to re-register a registered font. (detail 0)\n", doc.UseUTFEncodings, doc)
T.eq(type(doc:AddPage()), "userdata", "AddPage after a second UseUTFEncodings")

local path = P.path("bad-values.pdf")
T.eq(doc:SaveToFile(path), 0, "save")
P.check(path)
doc:Free()
FreeMem(mem)
T.eq(HeldMemory(), baseline, "no memory held")
print("bad values: ok")
