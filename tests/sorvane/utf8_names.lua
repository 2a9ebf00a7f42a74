-- File names reach the engine in the host's system character set. With UTF-8 (the default) a
-- PDF under a folder named in CJK characters opens, renders and gives its text, whether the
-- script's strings are converted (--utf8 1) or not (--utf8 0); with ISO-8859-1 that name
-- cannot be held and fails cleanly, while a Latin-1 name still opens.
local T = dofile(os.getenv("KS_TESTLIB"))
local fx = os.getenv("KS_FIXTURES")
local run = ... -- a name of this run, so parallel runs use folders of their own
Require("sorvane")

local function copy(from, to)
  local src = assert(io.open(from, "rb"))
  local data = src:read("a")
  src:close()
  local out = assert(io.open(to, "wb"))
  out:write(data)
  out:close()
end

local latin1 = SystemCharset() == "ISO-8859-1"
local folder = fx .. "/\xE6\x97\xA5\xE6\x9C\xAC-" .. run -- "日本-<run>"
assert(os.execute("mkdir -p '" .. folder .. "'"))
local cjk = folder .. "/\xE6\x96\x87\xE6\x9B\xB8.pdf"      -- "文書.pdf"
local cafe = fx .. "/caf\xC3\xA9-" .. run .. ".pdf"
copy(fx .. "/text.pdf", cjk)
copy(fx .. "/basic.pdf", cafe)

if latin1 then
  T.fails("Error opening PDF document " .. cjk, pdf.OpenDocument, 1, cjk)
  T.fails("Error opening PDF document " .. fx .. "/\xE2\x82\xAC.pdf", pdf.OpenDocument, 1, fx .. "/\xE2\x82\xAC.pdf")
else
  pdf.OpenDocument(1, cjk)
  T.eq(GetAttribute(pdf.GetObjectType(), 1, PDFATTRPAGES), 3, "a name under a CJK folder opens")
  pdf.LoadPage(1, 1, 1)
  T.eq(pdf.GetText(1, 1, 0, 5), "The c", "its text reads")
  local brush = pdf.GetBrush(1, 1, nil)
  local w, h = GetBrushSize(brush)
  T.ok(w > 100 and h > 100, "its page renders to a brush")
  local dark = 0
  for y = 0, h - 1, 4 do
    for x = 0, w - 1, 4 do
      if ReadPixel(brush, x, y) & 0xFF < 0x80 then dark = dark + 1 end
    end
  end
  T.ok(dark > 0, "the brush shows the page's text")
  FreeBrush(brush)
  pdf.CloseDocument(1)
end

-- A Latin-1 name opens in either set.
pdf.OpenDocument(2, cafe)
T.eq(GetAttribute(pdf.GetObjectType(), 2, PDFATTRPAGES), 2, "a Latin-1 name opens")
pdf.CloseDocument(2)
os.remove(cjk)
os.remove(cafe)
os.remove(folder)
