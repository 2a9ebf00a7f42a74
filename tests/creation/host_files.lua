-- Loaders whose files libharu opens by name (TrueType and Type 1 fonts, PNG
-- files read again when saving, attachments) find files that live only
-- inside the host, like every other loader; the copies made for libharu go
-- when the document is freed.
local T = dofile(os.getenv("KS_TESTLIB"))
local P = dofile("pdftools.lua")
Require("sorvane")

local tempFiles = P.tempFiles

local function bytesOf(path) return P.raw(path) end
DefineVirtualFileFromString(bytesOf("/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf"), "inside:vera.ttf")
DefineVirtualFileFromString("This is not an AFM file.\n", "inside:broken.afm")
DefineVirtualFileFromString("attached text\n", "inside:notes.txt")

-- A PNG from a rendered page, also as a host-only file.
local source = P.path("host-files-source.pdf")
do
  local doc = pdf.CreateDocument()
  doc:AddPage()
  doc:SaveToFile(source)
  doc:Free()
end
DefineVirtualFileFromString(P.raw(P.render(source, 1, 10, "host-files-source")), "inside:page.png")

local baseline = HeldMemory()
local before = tempFiles()
local doc = pdf.CreateDocument()
local page = doc:AddPage()

local name = doc:LoadTTFont("inside:vera.ttf", 1)
T.eq(name, "BitstreamVeraSans-Roman,Roman", "a TrueType font inside the host")
local image = doc:LoadPNGImage("inside:page.png", 1)
T.ok(image:GetWidth() > 0, "a PNG inside the host, read when saving")
T.eq(type(doc:AttachFile("inside:notes.txt")), "userdata", "an attachment inside the host")
-- The AFM file is found and read: what fails is its contents.
T.fails("Cannot recognize header of afm file. (detail 0)\n", doc.LoadType1Font, doc, "inside:broken.afm",
  "inside:broken.afm")
T.fails("Cannot open a file. (Detailed code is set.) (detail 0)\n", doc.LoadTTFont, doc, "inside:missing.ttf", 1)
T.ok(tempFiles() > before, "copies for libharu")

-- Files attached in any order of their names (libharu files its name tree
-- by the names it is given, and crashed on a name sorting before an earlier one).
for _, i in ipairs({7, 3, 11, 1, 9, 5, 12, 2, 10, 4, 8, 6, 15, 13, 14, 0}) do
  local name = P.path(string.format("host-files-attachment-%02d.txt", i))
  local f = assert(io.open(name, "wb"))
  f:write("attachment ", i, "\n")
  f:close()
  T.eq(type(doc:AttachFile(name)), "userdata", "attachment " .. i)
end

page:BeginText()
page:SetFontAndSize(doc:GetFont(name, "WinAnsiEncoding"), 12)
page:TextOut(20, 700, "Font from inside the host")
page:EndText()
page:DrawImage(image, 20, 20, 100, 100)
local path = P.path("host-files.pdf")
T.eq(doc:SaveToFile(path), 0, "save")
P.check(path)
T.ok(P.text(path, 1):find("Font from inside the host", 1, true), "the text is there")
T.ok(P.fonts(path)[1].embedded, "the font is embedded")
local plain = P.plain(path)
T.ok(plain:find("/EmbeddedFile", 1, true), "the attachment is there")
T.ok(plain:find("/F (inside:notes.txt)", 1, true), "named as the script named it")
doc:Free()
T.eq(tempFiles(), before, "Free deletes the copies")
T.eq(HeldMemory(), baseline, "no memory held")
print("host files: ok")
