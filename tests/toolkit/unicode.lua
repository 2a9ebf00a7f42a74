-- Texts beyond Latin-1 in the system character set UTF-8: a label in Greek, Cyrillic and
-- Chinese is drawn with real glyphs (the system's fonts stand in where DejaVu has none),
-- and a string gadget counts, moves, deletes and limits by characters, never by bytes.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("robot")
T.eq(SystemCharset(), "UTF-8", "the host's system character set")

local StringContents, StringBufferPos, StringMaxLen = 0x80428FFD, 0x80428B6C, 0x80424984
local label = "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xD0\x96\xD1\x83\xD0\xBA \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E" -- Ωμέγα Жук 日本語
robot.Window{title = "Unicode", name = "uni", root =
  {"vgroup",
    {"label", name = "label", text = label},
    {"string", name = "field", text = "", maxlen = 8},
  }}

-- The window against a reference picture of it, with a small tolerance for rounding.
local data = os.getenv("KS_TEST_DATA") or "/tmp"
T.eq(robot.Screenshot(data .. "/unicode_window.png", "uni"), 1, "screenshot written")
local shot = LoadBrush(nil, data .. "/unicode_window.png")
local golden = LoadBrush(nil, "golden/unicode_window.png")
local w, h = GetBrushSize(shot)
local gw, gh = GetBrushSize(golden)
T.eq(gw .. "x" .. gh, w .. "x" .. h, "the reference has the window's size")
local function differs(a, b)
  for shift = 0, 16, 8 do
    if math.abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > 48 then return true end
  end
  return false
end
local off = 0
for y = 0, h - 1 do
  for x = 0, w - 1 do
    if differs(ReadPixel(shot, x, y), ReadPixel(golden, x, y)) then off = off + 1 end
  end
end
T.ok(off <= w * h // 100, "the window looks like its reference (" .. off .. " pixels differ)")
-- The label's text is drawn.
local l, t, lw, lh = robot.Box("label")
local ink = 0
for y = t, t + lh - 1 do
  for x = l, l + lw - 1 do
    if ReadPixel(shot, x, y) & 0xFF < 0x60 then ink = ink + 1 end
  end
end
T.ok(ink > 100, "the label has ink (" .. ink .. " pixels)")
FreeBrush(shot)
FreeBrush(golden)

-- Typing: five Greek letters are five characters.
robot.Type("field", "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1") -- Ωμέγα
robot.Pump()
T.eq(robot.Get("field", StringContents, "text"), "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", "typed text")
T.eq(robot.Get("field", StringBufferPos), 5, "the cursor stands after 5 characters")
-- The cursor moves by characters: two left, then a backspace takes the whole "έ".
robot.Key("field", "left")
robot.Key("field", "left")
robot.Pump()
T.eq(robot.Get("field", StringBufferPos), 3, "two characters back")
robot.Key("field", "backspace")
robot.Pump()
T.eq(robot.Get("field", StringContents, "text"), "\xCE\xA9\xCE\xBC\xCE\xB3\xCE\xB1", "one character deleted")
T.eq(robot.Get("field", StringBufferPos), 2, "the cursor follows")
-- The maximum length counts characters: 7 fit (a buffer of 8), the rest are refused.
robot.Key("field", "right")
robot.Key("field", "right")
robot.Type("field", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xF0\x9F\x98\x80") -- 日本語😀
robot.Pump()
T.eq(robot.Get("field", StringContents, "text"),
     "\xCE\xA9\xCE\xBC\xCE\xB3\xCE\xB1\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "7 characters, the 8th refused")
T.eq(robot.Get("field", StringBufferPos), 7, "the cursor at the end")
-- A single non-ASCII character is a key name too.
robot.Key("field", "backspace")
robot.Key("field", "\xCF\x89")  -- ω
robot.Pump()
T.eq(robot.Get("field", StringContents, "text"),
     "\xCE\xA9\xCE\xBC\xCE\xB3\xCE\xB1\xE6\x97\xA5\xE6\x9C\xAC\xCF\x89", "typed by key name")
robot.FreeWindows()
