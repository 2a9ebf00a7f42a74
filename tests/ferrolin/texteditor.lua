-- The Texteditor through tiko and the robot: the add-on version check, texts
-- with style codes in and out (styles carried over line feeds and read back
-- normalised), offsets on UTF-8 lines, every method with its results,
-- HasChanged, typing, marking with Shift, cut and paste, undo and redo,
-- clicks, drags and double clicks of the mouse, and a picture with every
-- style and a wrapped line.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA") or "/tmp"

local events = {}
InstallEventHandler{Ferrolin = function(msg) events[#events + 1] = msg end}
local drain = T.drain
local function took(attribute)
  drain()
  local got = {}
  for _, e in ipairs(events) do
    if e.attribute == attribute then got[#got + 1] = e.triggervalue end
  end
  events = {}
  return got
end

-- The add-on must be there in at least 15.48.
local window = [[<application><window id="w" title="Editor"><vgroup>%s</vgroup></window></application>]]
robot.SetAddOn("TextEditor.mcc", 1, 15, 47)
T.fails("This program needs at least TextEditor.mcc 15.48!", tiko.CreateApp, window:format("<texteditor/>"))
robot.SetAddOn("TextEditor.mcc", 0)
T.fails("This program needs at least TextEditor.mcc 15.48!", tiko.CreateApp, window:format("<texteditor/>"))
robot.SetAddOn("TextEditor.mcc", 1, 15, 48)

tiko.CreateApp(window:format(
  [[<texteditor id="ed" notify="HasChanged;CursorPos;AreaMarked;UndoAvailable;Bold" width="400" height="200">]] ..
  [[First \33bbold\33n line\nΩμέγα</texteditor><texteditor id="ro" readonly="true" nowrap="true">fixed</texteditor><texteditor id="quiet"/>]]))
drain()
events = {}

-- Text in and out: styles carried over line breaks, repeated codes read once.
T.eq(tiko.Get("ed", "Text"), "First \27bbold\27n line\nΩμέγα", "the text as given")
tiko.Set("ed", "Text", "\27b\27bX\27n")
T.eq(tiko.Get("ed", "Text"), "\27bX", "a repeated bold code and a trailing normal code read back once")
T.eq(tiko.Get("ed", "HasChanged"), 1, "a Text set marks the editor changed")
T.eq(#took("HasChanged"), 1, "and notifies it")
T.eq(tiko.Get("quiet", "HasChanged"), 0, "a new editor is unchanged")
tiko.Set("quiet", "nonotify", 1, "Text", "\27bA\n\27bB")
T.eq(tiko.Get("quiet", "HasChanged"), 0, "a Text set without notifications leaves HasChanged")
T.eq(tiko.DoMethod("quiet", "GetText", 2, 3), "\27bB", "GetText of the second line, with its style")
tiko.DoMethod("quiet", "SetBold", 0, 1, 0)
T.eq(tiko.Get("quiet", "HasChanged"), 1, "SetBold marks the editor changed")

-- Styles carried across a line feed on the way in, and read back normalised:
-- a style still on at the line feed goes on to the next line, so it is not
-- repeated there; a style ended before the line feed keeps its normal code,
-- so the text set again reads the same. Each case: the text set, the text
-- read back, the offset where the second line starts and that line alone
-- by GetText.
for _, c in ipairs{
  {"\27bA\nB", "\27bA\nB", 2, "\27bB"},
  {"\27bA\n\27bB", "\27bA\nB", 2, "\27bB"},
  {"\27bA\27n\nB", "\27bA\27n\nB", 2, "B"},
  {"\27bA\n\27nB", "\27bA\27n\nB", 2, "B"},
  {"\27b\27uA\n\27nB\27iC", "\27b\27uA\27n\nB\27iC", 2, "B\27iC"},
  {"\27iA\27bB\nC", "\27iA\27bB\nC", 3, "\27b\27iC"},
  {"\27P[c02020]A\nB", "\27P[c02020]A\nB", 2, "\27P[c02020]B"},
  {"\27bA\27P[2040c0]B\n\27nC", "\27bA\27P[2040c0]B\27n\nC", 3, "\27P[2040c0]C"},
  -- A colour goes on over the line feed unless closed by the colour code 000000 (the text's own).
  {"\27P[c02020]A\27P[000000]\nB", "\27P[c02020]A\27P[000000]\nB", 2, "B"},
  {"\27P[c02020]A\n\27P[000000]B", "\27P[c02020]A\27P[000000]\nB", 2, "B"},
  {"\27P[c02020]A\n\nB", "\27P[c02020]A\n\nB", 3, "\27P[c02020]B"},
} do
  tiko.Set("quiet", "Text", c[1])
  local back = tiko.Get("quiet", "Text")
  T.eq(back, c[2], ("read back: %q"):format(c[1]))
  T.eq(tiko.DoMethod("quiet", "GetText", c[3], 99), c[4], ("the second line of %q"):format(c[1]))
  tiko.Set("quiet", "Text", back)
  T.eq(tiko.Get("quiet", "Text"), back, ("set again, the same: %q"):format(c[1]))
end

-- A line made red by SetColor, the next left plain: read back and set again, it stays so.
tiko.Set("quiet", "Text", "AB\nC")
tiko.DoMethod("quiet", "SetColor", 0, 2, 0xC02020)
local red = tiko.Get("quiet", "Text")
T.eq(red, "\27P[c02020]AB\27P[000000]\nC", "a colour ending with its line is closed before the line feed")
tiko.Set("quiet", "Text", red)
T.eq(tiko.DoMethod("quiet", "GetText", 3, 4), "C", "the next line stays in the text's own colour")

-- Offsets count characters on UTF-8 lines, a line feed counting one.
tiko.Set("ed", "Text", "Ωμέγα\nab\nΩ")
local cases = {{0, 0, 0}, {3, 3, 0}, {5, 5, 0}, {6, 0, 1}, {8, 2, 1}, {9, 0, 2}, {10, 1, 2}, {99, 1, 2}}
for _, c in ipairs(cases) do
  local x, y = tiko.DoMethod("ed", "GetXY", c[1])
  T.eq(x .. "," .. y, c[2] .. "," .. c[3], "GetXY " .. c[1])
end
local a, b = tiko.DoMethod("ed", "GetSelection")
T.eq(a .. "," .. b, "-1,-1", "no block: -1 and -1")
tiko.DoMethod("ed", "Mark", 2, 7)
a, b = tiko.DoMethod("ed", "GetSelection")
T.eq(a .. "," .. b, "2,7", "a block across a line feed")
T.eq(tiko.DoMethod("ed", "GetText", 2, 7), "έγα\na", "its text")
T.eq(tiko.Get("ed", "AreaMarked"), 1, "AreaMarked")
tiko.DoMethod("ed", "MarkNone")
T.eq(tiko.Get("ed", "AreaMarked"), 0, "MarkNone")
tiko.DoMethod("ed", "MarkAll")
a, b = tiko.DoMethod("ed", "GetSelection")
T.eq(a .. "," .. b, "0,10", "MarkAll")
tiko.DoMethod("ed", "Mark", -1, 4)
a, b = tiko.DoMethod("ed", "GetSelection")
T.eq(a .. "," .. b, "0,10", "a start of -1 marks all")
tiko.DoMethod("ed", "Mark", 3, -1)
T.eq(select(1, tiko.DoMethod("ed", "GetSelection")), -1, "an end of -1 marks nothing")

-- Block styles by offsets; SetColor passes the colour with the top byte set.
tiko.Set("ed", "Text", "one two three")
tiko.DoMethod("ed", "SetBold", 4, 7, 1)
tiko.DoMethod("ed", "SetItalic", 0, 3, 1)
tiko.DoMethod("ed", "SetUnderline", 8, 13, 1)
tiko.DoMethod("ed", "SetColor", 5, 6, 0xFF0000)
T.eq(tiko.Get("ed", "Text"), "\27ione\27n \27bt\27P[ff0000]w\27P[000000]o\27n \27uthree",
     "every style in the text, the colour set through its block operation")
tiko.DoMethod("ed", "SetBold", 4, 7, 0)
T.eq(tiko.DoMethod("ed", "GetText", 4, 7), "t\27P[ff0000]w\27P[000000]o", "bold taken off again")

-- Insert at the cursor, the top and the bottom; Clear.
tiko.Set("ed", "Text", "middle")
tiko.Set("ed", "CursorPos", 3)
tiko.DoMethod("ed", "Insert", "-", "Cursor")
tiko.DoMethod("ed", "Insert", "top ", "Top")
tiko.DoMethod("ed", "Insert", " \27bbottom", "Bottom")
T.eq(tiko.Get("ed", "Text"), "top mid-dle \27bbottom", "inserted with their own codes")
tiko.DoMethod("ed", "Clear")
T.eq(tiko.Get("ed", "Text"), "", "cleared")

-- Typing, marking with Shift, cut, paste, undo and redo through the robot.
tiko.Set("ed", "Text", "")
events = {}
robot.Type({name = "ed"}, "hello world")
drain()
T.eq(tiko.Get("ed", "Text"), "hello world", "typed")
T.eq(tiko.Get("ed", "CursorPos"), 11, "the cursor after the typing")
local moves = took("CursorPos")
T.eq(moves[#moves], 11, "CursorPos notified")
for _ = 1, 5 do robot.Key({name = "ed"}, "left", "shift") end
drain()
a, b = tiko.DoMethod("ed", "GetSelection")
T.eq(a .. "," .. b, "6,11", "five characters marked with Shift")
robot.Key({name = "ed"}, "x", "control")
drain()
T.eq(tiko.Get("ed", "Text"), "hello ", "cut")
robot.Key({name = "ed"}, "home")
robot.Key({name = "ed"}, "v", "control")
drain()
T.eq(tiko.Get("ed", "Text"), "worldhello ", "pasted at the start of the line")
tiko.DoMethod("ed", "Undo")
T.eq(tiko.Get("ed", "Text"), "hello ", "undo the paste")
tiko.DoMethod("ed", "Undo")
T.eq(tiko.Get("ed", "Text"), "hello world", "undo the cut")
T.eq(tiko.Get("ed", "RedoAvailable"), 1, "redo available")
robot.Key({name = "ed"}, "z", "control shift")
drain()
T.eq(tiko.Get("ed", "Text"), "hello ", "redo by keys")
tiko.DoMethod("ed", "Undo")
tiko.DoMethod("ed", "Undo")
T.eq(tiko.Get("ed", "Text"), "", "the typing is one step")
T.eq(tiko.Get("ed", "UndoAvailable"), 0, "nothing left to undo")

-- A colour given to the marked text and undone: the text is plain again and
-- so is what is typed next.
robot.Type({name = "ed"}, "ab")
robot.Key({name = "ed"}, "home", "shift")
drain()
tiko.Set("ed", "Color", 0xFF0000)
T.eq(tiko.Get("ed", "Text"), "\27P[ff0000]ab", "the marked text made red")
tiko.DoMethod("ed", "Undo")
robot.Key({name = "ed"}, "end")
robot.Type({name = "ed"}, "c")
drain()
T.eq(tiko.Get("ed", "Text"), "abc", "after the colour was undone, typed text is plain")
tiko.Set("ed", "Text", "")

-- Return, word moves and Ctrl+B on the marked word, the style at the cursor.
robot.Type({name = "ed"}, "Ωμέγα line\nsecond")
robot.Key({name = "ed"}, "up")
robot.Key({name = "ed"}, "end")
robot.Key({name = "ed"}, "left", "control shift")
robot.Key({name = "ed"}, "b", "control")
drain()
T.eq(tiko.Get("ed", "Text"), "Ωμέγα \27bline\27n\nsecond",
     "the last word of the first line made bold; the plain second line keeps its normal code")
T.eq(tiko.Get("ed", "Bold"), 1, "bold at the cursor")
T.ok(#took("Bold") >= 1, "Bold notified")
robot.Key({name = "ed"}, "right")
robot.Key({name = "ed"}, "backspace")
robot.Key({name = "ed"}, "del")
drain()
T.eq(tiko.Get("ed", "Text"), "Ωμέγα \27blin\27nsecond", "backspace takes a character, delete joins the lines")
-- With Ctrl they take words: back to the word's start, on to its end. Each
-- case: where the cursor goes first, the key, the text left.
for _, c in ipairs{
  {"end", "backspace", "Ωμέγα ", "Ctrl+Backspace takes the word before the cursor (lin and second joined)"},
  {"home", "del", " ", "Ctrl+Delete the word after it"},
} do
  robot.Key({name = "ed"}, c[1])
  robot.Key({name = "ed"}, c[2], "control")
  drain()
  T.eq(tiko.Get("ed", "Text"), c[3], c[4])
end
tiko.DoMethod("ed", "Undo")
tiko.DoMethod("ed", "Undo")
T.eq(tiko.Get("ed", "Text"), "Ωμέγα \27blin\27nsecond", "both undone")
-- A copied block goes to the clipboard as plain text; pasted back here it keeps its styles.
tiko.DoMethod("ed", "Mark", 6, 9)
robot.Key({name = "ed"}, "c", "control")
robot.Key({name = "ed"}, "end", "control")
robot.Key({name = "ed"}, "v", "control")
drain()
T.eq(tiko.Get("ed", "Text"), "Ωμέγα \27blin\27nsecond\27blin", "the bold block pasted bold")

-- The mouse: a click puts the cursor on the character boundary nearest the
-- pointer, a press, moves and a release mark a block, a double click marks a
-- word. Places are found by sweeping the pointer, so the test holds for any
-- font: on a line of n characters the clicks must reach every offset from
-- the line's start to its end, in order, counting characters, not bytes.
tiko.Set("ed", "Text", "Ωμέγα λόγος\nab")
drain()
local function click(x, y, how)
  robot.Clock(1000) -- apart from the last click: never a double click
  robot.Point("ed", x, y, how)
  drain()
  return tiko.Get("ed", "CursorPos")
end
-- Rows: the first y that reaches each line, clicking far right of the text.
local lineTop = {}
for y = 0, 60 do
  local at = click(200, y)
  if at == 11 and not lineTop[1] then lineTop[1] = y end
  if at == 14 and not lineTop[2] then lineTop[2] = y end
end
T.ok(lineTop[1] and lineTop[2] and lineTop[2] > lineTop[1], "both lines can be reached by a click")
local rowH = lineTop[2] - lineTop[1]
local middle = {lineTop[1] + rowH // 2, lineTop[2] + rowH // 2}
-- Columns: the first x that gives each offset on the row.
local function sweep(line, first, last)
  local xAt, previous, ordered = {}, -1, true
  for x = 0, 200 do
    local at = click(x, middle[line])
    if xAt[at] == nil and at >= first and at <= last then xAt[at] = x end
    ordered = ordered and at >= previous
    previous = at
  end
  local reached = {}
  for offset = first, last do reached[#reached + 1] = xAt[offset] and offset or "-" end
  return xAt, ordered, table.concat(reached, " ")
end
local xAt1, ordered1, reached1 = sweep(1, 0, 11)
T.ok(ordered1, "clicks left to right on a line move the cursor forward")
T.eq(reached1, "0 1 2 3 4 5 6 7 8 9 10 11", "every character boundary of the UTF-8 line is reached")
local xAt2, ordered2, reached2 = sweep(2, 12, 14)
T.ok(ordered2, "and on the second line")
T.eq(reached2, "12 13 14", "the second line's offsets follow the line feed")
for _, c in ipairs{{xAt1[3], 1, 3, "3,0"}, {xAt1[11], 1, 11, "11,0"}, {xAt2[13], 2, 13, "1,1"}} do
  T.eq(click(c[1], middle[c[2]]), c[3], "the cursor after a click at x " .. c[1])
  local x, y = tiko.DoMethod("ed", "GetXY", c[3])
  T.eq(x .. "," .. y, c[4], "GetXY of the clicked offset " .. c[3])
end
T.eq(select(1, tiko.DoMethod("ed", "GetSelection")), -1, "a click marks nothing")

-- Drags, within a line and across the line feed, forwards and backwards.
for _, c in ipairs{
  {{xAt1[1], 1}, {xAt1[4], 1}, "1,4", "μέγ"},
  {{xAt1[2], 1}, {xAt2[13], 2}, "2,13", "έγα λόγος\na"},
  {{xAt1[10], 1}, {xAt1[7], 1}, "7,10", "όγο"},
} do
  robot.Clock(1000)
  robot.Mouse("ed", c[1][1], middle[c[1][2]], "leftdown")
  robot.Mouse("ed", (c[1][1] + c[2][1]) // 2, middle[c[1][2]])
  robot.Mouse("ed", c[2][1], middle[c[2][2]])
  robot.Mouse("ed", c[2][1], middle[c[2][2]], "leftup")
  drain()
  local from, to = tiko.DoMethod("ed", "GetSelection")
  T.eq(from .. "," .. to, c[3], "the block of a drag")
  T.eq(tiko.DoMethod("ed", "GetText", from, to), c[4], "its text")
  T.eq(tiko.Get("ed", "AreaMarked"), 1, "a drag marks an area")
end
T.eq(click(xAt1[5], middle[1], "move"), 7, "moving the pointer without the button changes nothing")

-- Double clicks: the word under the pointer, whichever of its characters.
for _, c in ipairs{{xAt1[2], "0,5"}, {xAt1[7] + 1, "6,11"}, {xAt1[11] - 1, "6,11"}} do
  click(c[1], middle[1])
  robot.Point("ed", c[1], middle[1])
  drain()
  local from, to = tiko.DoMethod("ed", "GetSelection")
  T.eq(from .. "," .. to, c[2], "a double click at x " .. c[1] .. " marks the word")
end
-- A third click marks the line with its line feed; a fourth starts again.
click(xAt1[4], middle[1])
robot.Point("ed", xAt1[4], middle[1])
robot.Point("ed", xAt1[4], middle[1])
drain()
local from3, to3 = tiko.DoMethod("ed", "GetSelection")
T.eq(from3 .. "," .. to3, "0,12", "a triple click marks the line")
robot.Point("ed", xAt1[4], middle[1])
drain()
T.eq(select(1, tiko.DoMethod("ed", "GetSelection")), -1, "a fourth click places the cursor")
click(xAt1[2], middle[1])
robot.Clock(600)
robot.Point("ed", xAt1[2], middle[1])
drain()
T.eq(select(1, tiko.DoMethod("ed", "GetSelection")), -1, "two clicks further apart than a double click mark nothing")

-- Read-only editors take no typing.
robot.Type({name = "ro"}, "zzz")
drain()
T.eq(tiko.Get("ro", "Text"), "fixed", "read-only")

-- A picture: bold, italic, underlined and coloured text and a wrapped line.
tiko.Set("ed", "Text", "\27bBold\27n \27iitalic\27n \27uunderlined\27n \27P[c02020]red\27P[2040c0] blue\27P[000000]\n" ..
  "A long line that is wrapped at the editor's width because it does not fit in one row of it at all.\nLast")
drain()
T.ok(robot.Get({name = "ed"}, 0xFA000403) > 3, "the long line takes more than one row")
-- Home and End go to the ends of the cursor's row: End of a wrapped row stops
-- before the blank it was wrapped at, Down and Home go to the next row's start.
local wrapped = "A long line that is wrapped at the editor's width because it does not fit in one row of it at all."
local lineStart = #"Bold italic underlined red blue" + 1
tiko.Set("ed", "CursorPos", lineStart)
robot.Key({name = "ed"}, "end")
drain()
local rowEnd = tiko.Get("ed", "CursorPos") - lineStart
T.ok(rowEnd > 10 and rowEnd < #wrapped, "End stays in the first row: " .. rowEnd)
T.eq(wrapped:sub(rowEnd + 1, rowEnd + 1), " ", "before the blank the row was wrapped at")
robot.Key({name = "ed"}, "right")
robot.Key({name = "ed"}, "right")
robot.Key({name = "ed"}, "right")
robot.Key({name = "ed"}, "home")
drain()
T.eq(tiko.Get("ed", "CursorPos") - lineStart, rowEnd + 1, "Home goes to the second row's start")
robot.Key({name = "ed"}, "home", "control")
robot.Key({name = "ed"}, "end", "control")
drain()
T.eq(tiko.Get("ed", "CursorPos"), lineStart + #wrapped + #"\nLast", "Ctrl+End goes to the end of the text")
T.eq(robot.Screenshot(data .. "/texteditor_styles.png", "w"), 1, "screenshot")
local png = io.open(data .. "/texteditor_styles.png", "rb")
T.ok(png, "the picture is saved")
T.eq(png:read(8), "\137PNG\r\n\26\n", "as a PNG file")
png:close()
tiko.FreeApp()

local kFirstRow, kRows, kFirstX, kWidest, kUnmeasured = 0xFA000402, 0xFA000403, 0xFA000404, 0xFA000405, 0xFA000406
local kTrough = 0xE4E4E4
-- The first y from the bottom of a box whose pixel at x is the scroll bars' trough.
local function troughY(x, top, bottom)
  for y = bottom, top, -1 do
    if robot.Pixel("w", x, y) == kTrough then return y end
  end
end

-- Lines not wrapped scroll sideways: the cursor stays in view as it moves
-- and as characters are typed, a bar along the bottom shows while the widest
-- line does not fit, its knob drags and its trough pages, and a click lands on
-- the character under the pointer wherever the text is scrolled to.
local long = string.rep("word ", 80) .. "end"
tiko.CreateApp(window:format([[<texteditor id="nw" nowrap="true" width="240" height="120">short\n]] .. long ..
  [[\nlast</texteditor>]]))
drain()
local nl, nt, nw, nh = robot.Box("nw", "inner")
local barY = troughY(nl + nw // 2, nt, nt + nh)
T.ok(barY and barY > nt + nh - 30, "a sideways bar along the bottom: " .. tostring(barY))
T.ok(robot.Get("nw", kWidest) > 2 * nw, "the long line is wider than the view")
T.eq(robot.Get("nw", kFirstX), 0, "the start shown")
local longY -- a y on the long line's row
for y = 0, 60 do
  robot.Clock(1000)
  robot.Point("nw", 4, y)
  drain()
  if select(2, tiko.DoMethod("nw", "GetXY", tiko.Get("nw", "CursorPos"))) == 1 then longY = y + 3 break end
end
T.ok(longY, "the long line can be clicked")
robot.Key("nw", "home", "control")
robot.Key("nw", "down")
robot.Key("nw", "end")
drain()
local x = robot.Get("nw", kFirstX)
T.ok(x > 0 and x + nw >= robot.Get("nw", kWidest), "End on the long line scrolls to its end: " .. x)
robot.Type("nw", " more")
drain()
T.ok(robot.Get("nw", kFirstX) > x, "typing at the end scrolls on: " .. robot.Get("nw", kFirstX))
-- A click near the left edge, scrolled: the character there, far into the line.
robot.Clock(1000)
robot.Point("nw", 4, longY)
drain()
local at = tiko.Get("nw", "CursorPos")
T.ok(at > 6 + #long - 40 and at < 6 + #long, "a click lands on the character under the pointer: " .. at)
T.ok(robot.Get("nw", kFirstX) >= x, "and leaves the text where it was")
robot.Key("nw", "home")
drain()
T.eq(robot.Get("nw", kFirstX), 0, "Home scrolls back to the start")
-- Right and left along the line: the cursor never leaves the view.
for _ = 1, 60 do robot.Key("nw", "right") end
drain()
local cx = robot.Get("nw", kFirstX)
T.ok(cx > 0, "moving right past the edge scrolls sideways: " .. cx)
for _ = 1, 60 do robot.Key("nw", "left") end
drain()
T.eq(robot.Get("nw", kFirstX), 0, "and left back to the start")
-- The knob, taken at its left end and dragged: the text follows in proportion.
local ol, ot = robot.Box("nw")
local by = barY - ot - 4 -- inside the bar, relative to the editor's box
robot.Mouse("nw", nl - ol + 4, by, "leftdown")
robot.Mouse("nw", nl - ol + 24, by)
drain()
local once = robot.Get("nw", kFirstX)
robot.Mouse("nw", nl - ol + 44, by)
robot.Mouse("nw", nl - ol + 44, by, "leftup")
drain()
local twice = robot.Get("nw", kFirstX)
T.ok(once > 0 and math.abs(twice - 2 * once) <= 8, "dragging the knob scrolls in proportion: " .. once .. ", " .. twice)
-- A click in the trough right of the knob pages sideways.
robot.Key("nw", "home")
robot.Clock(1000)
robot.Mouse("nw", nl - ol + nw - 30, by, "leftdown")
robot.Mouse("nw", nl - ol + nw - 30, by, "leftup")
drain()
local paged = robot.Get("nw", kFirstX)
T.ok(paged > nw // 2 and paged < nw * 2, "the trough pages sideways: " .. paged)
-- Lines that all fit: no bar, nothing scrolled.
tiko.Set("nw", "Text", "short\nlines")
drain()
T.eq(robot.Get("nw", kFirstX), 0, "a new text starts at the left")
T.eq(troughY(nl + nw // 2, barY - 2, barY + 2), nil, "no sideways bar while every line fits")
tiko.FreeApp()

-- Rows counted exactly. A short text is measured when it is set; a long one
-- round by round as it is drawn, the line at the top staying there, until
-- every line is measured. The total is then the one a person finds: the
-- rows the cursor passes going down to the end, and the knob's length the
-- visible share of them. Narrow and wide letters make a guess from the
-- length of a line wrong.
local lines = {}
for i = 1, 40 do
  lines[i] = i % 3 == 0 and string.rep("WWW MMM", 9 + i % 5, " ") or string.rep("ii", 10 + i, " ")
end
tiko.CreateApp(window:format([[<texteditor id="rows" width="300" height="160">]] .. table.concat(lines, "\\n") ..
  [[</texteditor>]]))
drain()
T.eq(robot.Get("rows", kUnmeasured), 0, "a short text is measured at once")
local total = robot.Get("rows", kRows)
local el, et, ew, eh = robot.Box("rows", "inner")
-- The knob: the pixels in the bar's middle column that are not the trough.
local barX = el + ew - 7
local track, knob = 0, 0
for y = et, et + eh - 1 do
  local p = robot.Pixel("w", barX, y)
  track = track + 1
  if p ~= kTrough then knob = knob + 1 end
end
local visible = robot.Get("rows", 0xFA000401)
-- (never shorter than the bars' least knob, 24 pixels)
T.ok(math.abs(knob - math.max(24, track * visible // total)) <= 3,
     ("the knob is the visible share: %d of %d pixels for %d of %d rows"):format(knob, track, visible, total))
local walked = 0
robot.Key("rows", "home", "control")
drain()
local length = #tiko.Get("rows", "Text")
T.eq(length, #table.concat(lines, "\n"), "the text as given")
while tiko.Get("rows", "CursorPos") < length and walked < 1000 do
  robot.Key("rows", "down")
  drain()
  walked = walked + 1
end
T.eq(robot.Get("rows", kRows), total, "every row laid out, the total stays")
-- Down from the last row goes to the end of the text: one press a row.
T.eq(walked, total, "the rows the cursor passes to the end")

-- A long text of wide and narrow lines: each kind's rows measured alone first.
local wide, narrow = string.rep("W", 70), string.rep("i", 60)
local function rowsOf(text)
  tiko.Set("rows", "Text", text)
  return robot.Get("rows", kRows)
end
local wideRows, narrowRows = rowsOf(wide), rowsOf(narrow)
T.ok(wideRows > 1 and narrowRows == 1, "a wide line wraps, a narrow one not: " .. wideRows)
lines = {}
for i = 1, 3000 do lines[i] = i % 2 == 0 and wide or narrow end
tiko.Set("rows", "Text", table.concat(lines, "\n"))
T.ok(robot.Get("rows", kUnmeasured) > 1000, "a long text is measured in rounds: " .. robot.Get("rows", kUnmeasured))
robot.Key("rows", "end", "control")
drain()
T.ok(robot.Get("rows", kUnmeasured) > 0, "not all at once: " .. robot.Get("rows", kUnmeasured))
local function topLine()
  robot.Clock(1000)
  robot.Point("rows", 2, 2)
  drain()
  return select(2, tiko.DoMethod("rows", "GetXY", tiko.Get("rows", "CursorPos")))
end
local top, rounds = topLine(), 0
T.ok(top > 2900, "the end shown: " .. top)
while robot.Get("rows", kUnmeasured) > 0 and rounds < 100 do
  tiko.Set("rows", "Align", "Left") -- drawn again: one more round
  rounds = rounds + 1
end
T.eq(robot.Get("rows", kUnmeasured), 0, "every line measured after some drawings: " .. rounds)
T.eq(topLine(), top, "the line at the top stayed there")
T.eq(robot.Get("rows", kRows), 1500 * (wideRows + narrowRows), "the total exact")
tiko.FreeApp()

-- One long line (no line feed), plain, in many styled runs and in UTF-8: read back exactly as it
-- was set, and a key at its end (Ctrl+End) types there.
tiko.CreateApp(window:format('<texteditor id="long" width="300" height="200"/>'))
drain()
local longLines = {
  {"plain", string.rep("word ", 10000)},
  {"styled runs", string.rep("plain \27bbold\27n \27iitalic\27n \27P[c02020]red\27P[000000] ", 1000)},
  {"UTF-8", string.rep("Ωμέγα καί ", 3000)},
}
for _, case in ipairs(longLines) do
  tiko.Set("long", "Text", case[2])
  T.eq(tiko.Get("long", "Text"), case[2], case[1] .. ": the long line read back")
  robot.Key({name = "long"}, "end", "control")
  robot.Type({name = "long"}, "xy")
  drain()
  T.eq(tiko.Get("long", "Text"), case[2] .. "xy", case[1] .. ": typed at its end")
  robot.Key({name = "long"}, "backspace")
  drain()
  T.eq(tiko.Get("long", "Text"), case[2] .. "x", case[1] .. ": a backspace at its end")
end
tiko.FreeApp()
