-- A Textview word-wraps every line at the width of its text area: a long
-- paragraph in a narrow view shows all its rows (the last one in view at the
-- end), a wider window needs fewer rows and keeps the place at the top, a
-- word without spaces breaks between characters, centred rows are centred
-- each, a style or colour on at a break goes on in the next row, and an
-- empty text or one of line feeds only is one row per line. A tab advances
-- to the next tab stop (every 8 widths of an "n"), counted from each row's
-- start, and a row may break at it.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local drain = T.drain

local kVirtTop, kVirtHeight = 0x80425200, 0x80423038
local kScrollBar = 16 -- the bar's thickness, and 2 pixels of gap beside it

local words = {}
for i = 1, 60 do
  words[i] = ({"river", "stone", "lantern", "meadow", "quiet", "harbour", "window", "amber"})[i % 8 + 1]
end
local paragraph = table.concat(words, " ")
local longWord = string.rep("abcdefghijklmnopqrstuvwxyz", 6)

-- Views side by side in a window of its own; texts are set by the script (codes as "\27b").
local function open(width, views)
  local parts = {}
  for _, v in ipairs(views) do
    parts[#parts + 1] = string.format('<textview id="%s"%s/>', v.id, v.align and (' align="' .. v.align .. '"') or "")
  end
  tiko.CreateApp(string.format('<application><window id="w" title="Wrap" width="%d" height="160"><hgroup>%s' ..
                               '</hgroup></window></application>', width, table.concat(parts)))
  for _, v in ipairs(views) do tiko.Set(v.id, "Text", v.text) end
  drain()
end

local function height(id) return robot.Get(id, kVirtHeight) end
local function top(id) return robot.Get(id, kVirtTop) end

-- The text area in window coordinates: the inside less the bar when the text is taller.
local function area(id)
  local l, t, w, h = robot.Box(id, "inner")
  if height(id) > h then w = w - kScrollBar - 2 end
  return l, t, w, h
end

-- Dark pixels (ink of the text colour) and red ones, by pixel row of the text area.
local function scan(id)
  local l, t, w, h = area(id)
  local rows = {}
  for y = 0, h - 1 do
    local r = {count = 0, red = 0}
    for x = 0, w - 1 do
      local p = robot.Pixel("w", l + x, t + y)
      local red, green, blue = p >> 16, (p >> 8) & 0xFF, p & 0xFF
      if red < 0x80 and green < 0x80 and blue < 0x80 then
        r.count = r.count + 1
        r.left = r.left or x
        r.right = x
      elseif red > 0x90 and green < 0x60 and blue < 0x60 then
        r.red = r.red + 1
      end
    end
    rows[y] = r
  end
  return rows, w, h
end

-- The rows of text as bands of `line` pixels: the ink's extent and amount in each.
local function bands(id, line)
  local rows, w, h = scan(id)
  local out = {}
  for b = 0, h // line - 1 do
    local band = {count = 0, red = 0}
    for y = b * line, b * line + line - 1 do
      local r = rows[y]
      band.count, band.red = band.count + r.count, band.red + r.red
      if r.left then
        band.left = math.min(band.left or r.left, r.left)
        band.right = math.max(band.right or r.right, r.right)
      end
    end
    out[#out + 1] = band
  end
  return out, w
end

-- The height of one row: a view with one empty line.
open(200, {{id = "one", text = ""}})
local line = height("one")
T.ok(line >= 12 and line <= 24, "one row of the normal font: " .. line)
tiko.FreeApp()

-- A paragraph in a narrow view: many rows, none cut at the right, the last in view at the end.
open(200, {{id = "para", text = paragraph}})
local narrow = height("para")
local il, it, iw, ih = robot.Box("para", "inner")
T.ok(narrow >= 8 * line, "60 words in a narrow view take many rows: " .. narrow)
T.eq(narrow % line, 0, "the height is whole rows")
local rows, w = scan("para")
for y, r in pairs(rows) do
  T.ok(not r.right or r.right < w - 1, "no row runs past the text area (pixel row " .. y .. ")")
end
robot.Key("para", "end")
drain()
T.eq(top("para"), narrow - ih, "End scrolls to the last row")
local last = bands("para", line)
local inkAtEnd = 0
for b = #last - 1, #last do inkAtEnd = inkAtEnd + last[b].count end
T.ok(inkAtEnd > 20, "the last row is drawn at the bottom of the view: " .. inkAtEnd)

-- Twice the width: fewer rows, and the text at the top stays at the top.
local three = paragraph .. "\n" .. paragraph .. "\n" .. paragraph
tiko.Set("para", "Text", three)
drain()
narrow = height("para")
robot.Set("para", kVirtTop, narrow // 2)
drain()
local place = top("para") / narrow
T.ok(place > 0.3, "scrolled to the middle: " .. place)
local _, _, ww, wh = robot.Box("w")
robot.Resize("w", ww * 2, wh)
drain()
local _, _, iw2 = robot.Box("para", "inner")
T.ok(iw2 > iw * 3 // 2, "the view got wider: " .. iw .. " to " .. iw2)
local wide = height("para")
T.ok(wide < narrow * 7 // 10, "a wider view needs fewer rows: " .. narrow .. " to " .. wide)
T.ok(math.abs(top("para") / wide - place) < 0.15,
     "the row at the top is where the text was: " .. place .. " then " .. top("para") / wide)
robot.Resize("w", ww, wh)
drain()
T.eq(height("para"), narrow, "back at the narrow width, the same rows")
tiko.FreeApp()

-- Centred rows, and a long word.
open(440, {{id = "centred", align = "Center", text = paragraph}, {id = "word", text = longWord}})
local centred, cw = bands("centred", line)
local counted, indented = 0, 0
for i, b in ipairs(centred) do
  if b.left and i < #centred then
    counted = counted + 1
    local leftGap, rightGap = b.left, cw - 1 - b.right
    T.ok(math.abs(leftGap - rightGap) <= 3, "row " .. i .. " is centred: " .. leftGap .. " and " .. rightGap)
    if leftGap > 6 then indented = indented + 1 end
  end
end
T.ok(counted >= 5, "the centred paragraph fills the view's rows: " .. counted)
T.ok(indented >= 1, "rows narrower than the view stand off both edges")

local word, wordWidth = bands("word", line)
local wordRows = height("word") // line
T.ok(wordRows >= 3, "a word without spaces breaks into rows: " .. wordRows)
for i = 1, wordRows - 1 do
  T.ok(word[i].right and word[i].right < wordWidth - 1 and word[i].right > wordWidth - 20,
       "row " .. i .. " of the word fills the text area: " .. tostring(word[i].right) .. " of " .. wordWidth)
end
T.ok(word[wordRows].left ~= nil, "the word's last piece is shown")
tiko.FreeApp()

-- Bold on at the break: the next rows are as dark as the first, against the same paragraph plain.
open(440, {{id = "bold", text = "\27b" .. paragraph}, {id = "plain", text = paragraph},
           {id = "red", text = "\27P[C00000]" .. paragraph}})
local function density(b) return b.count / (b.right - b.left + 1) end
local bold, plain, red = bands("bold", line), bands("plain", line), bands("red", line)
T.ok(bold[2].left and plain[2].left, "both paragraphs wrap to a second row")
T.ok(density(bold[2]) > 1.15 * density(plain[2]),
     "the second row is bold: " .. density(bold[2]) .. " against plain " .. density(plain[2]))
T.ok(math.abs(density(bold[2]) - density(bold[1])) < 0.15 * density(bold[1]), "as bold as the first row")
T.ok(red[2].red > 50 and red[2].count < red[2].red // 4, "the colour goes on in the second row: " .. red[2].red)
tiko.FreeApp()

-- An empty text and one of line feeds only: a row per line, nothing drawn.
local feeds = 40
open(300, {{id = "empty", text = ""}, {id = "feeds", text = string.rep("\n", feeds)}})
T.eq(height("empty"), line, "an empty text is one empty row")
T.eq(height("feeds"), (feeds + 1) * line, "line feeds only: one row per line")
for _, id in ipairs({"empty", "feeds"}) do
  local ink = 0
  for _, b in ipairs(bands(id, line)) do ink = ink + b.count end
  T.eq(ink, 0, id .. ": nothing drawn")
  robot.Key(id, "end")
  drain()
end
T.eq(top("empty"), 0, "an empty text does not scroll")
local _, _, _, fh = robot.Box("feeds", "inner")
T.eq(top("feeds"), (feeds + 1) * line - fh, "the line feeds scroll to their end")
tiko.FreeApp()

-- Tabs: "b" after one, three or nine characters, after a leading tab, and
-- after none; stops every 8 widths of an "n" (eight n's measured in ink).
open(1200, {{id = "t1", text = "a\tb"}, {id = "t3", text = "aaa\tb"}, {id = "t9", text = "nnnnnnnnn\tb"},
           {id = "lead", text = "\tb"}, {id = "none", text = "b"}, {id = "n8", text = "nnnnnnnn"}})
local function ink(id)
  local b = bands(id, line)[1]
  T.ok(b.left ~= nil, id .. " shows its text")
  return b.left or 0, b.right or 0
end
local _, b1 = ink("t1")
local _, b3 = ink("t3")
local _, b9 = ink("t9")
local leadLeft = ink("lead")
local bLeft, bRight = ink("none")
local n8Left, n8Right = ink("n8")
local eightN = n8Right - n8Left + 1
T.eq(b3, b1, "\"a\\tb\" and \"aaa\\tb\" put b at the same stop")
local stop = b9 - b1
T.ok(math.abs(stop - eightN) <= 3, "nine n's put b one stop further: " .. stop .. " against 8 n's " .. eightN)
T.eq(leadLeft - bLeft, stop, "a leading tab indents by one stop")
T.eq(b1 - bRight, stop, "after a short word b stands at the first stop")
tiko.FreeApp()

-- A wrapped line with tabs: the first row indented by a stop, every row after
-- it starting at the left (a break's tab is not shown), as many rows as
-- drawn; where stops fall in later rows is the toolkit's wrap test.
local tabbed = "\t" .. paragraph:gsub(" lantern ", " lantern\t")
open(400, {{id = "tabbed", text = tabbed}, {id = "flat", text = paragraph}})
local tabRows = bands("tabbed", line)
T.ok(math.abs(tabRows[1].left - stop - bLeft) <= 1, "the first row starts at the first stop: " .. tabRows[1].left)
local shown = 1
for i = 2, #tabRows do
  if tabRows[i].left then
    shown = i
    T.ok(tabRows[i].left <= bLeft + 1, "row " .. i .. " starts at the left: " .. tabRows[i].left)
  end
end
T.ok(shown >= 5, "the line wraps into rows: " .. shown)
T.ok(height("tabbed") >= height("flat"), "tabs take at least the room of the spaces they replace")
tiko.FreeApp()
