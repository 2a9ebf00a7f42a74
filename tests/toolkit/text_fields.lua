-- Single-line text fields as a person uses them, through the robot: the
-- editing keys (a table of keys with the contents, caret and mark they
-- leave), typing undone a word at a time, the clipboard keys and the
-- primary selection, the caret placed by a click at the character under the
-- pointer, marking by dragging, double and triple clicks, a middle click
-- pasting the primary selection, and a long text scrolled sideways so the
-- caret stays in view, with nothing drawn outside the field.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("robot")

local CONTENTS, POS, MARKSTART, MARKEND = 0x80428FFD, 0x80428B6C, 0xFA000030, 0xFA000031
robot.Window{title = "Fields", name = "fw", width = 260, root =
  {"vgroup",
    {"string", name = "f", text = "", maxlen = 200},
    {"string", name = "g", text = ""},
    {"string", name = "secret", text = "hidden words", secret = 1},
    {"string", name = "short", text = "", maxlen = 5},
    {"button", name = "below", text = "Below"},
  }}
robot.Pump()

local function state(field)
  return string.format("%s|%d|%d,%d", robot.Get(field, CONTENTS, "text"), robot.Get(field, POS),
                       robot.Get(field, MARKSTART), robot.Get(field, MARKEND))
end
-- A field's text and caret as a test case starts them: the whole text
-- replaced by typing (one undo step), then the caret and mark set.
local function start(field, text, caret, from, to)
  robot.Key(field, "a", "control")
  if text == "" then robot.Key(field, "backspace") else robot.Type(field, text) end
  robot.Pump()
  robot.Set(field, POS, caret)
  robot.Set(field, MARKSTART, from or -1)
  robot.Set(field, MARKEND, to or -1)
end

-- The editing keys. "one two three": words at 0-3, 4-7 and 8-13. A marked range reads back in order
-- whichever way it grew.
local text = "one two three"
for _, c in ipairs{
  -- caret, mark from, to, key, qualifiers, expected "text|caret|mark from,to"
  {5, -1, -1, "home", "", text .. "|0|-1,-1"},
  {5, -1, -1, "end", "", text .. "|13|-1,-1"},
  {5, -1, -1, "left", "", text .. "|4|-1,-1"},
  {5, -1, -1, "right", "", text .. "|6|-1,-1"},
  {0, -1, -1, "left", "", text .. "|0|-1,-1"},
  {13, -1, -1, "right", "", text .. "|13|-1,-1"},
  {6, -1, -1, "left", "control", text .. "|4|-1,-1"},
  {4, -1, -1, "left", "control", text .. "|0|-1,-1"},
  {0, -1, -1, "right", "control", text .. "|3|-1,-1"},
  {3, -1, -1, "right", "control", text .. "|7|-1,-1"},
  {4, -1, -1, "right", "shift", text .. "|5|4,5"},
  {4, -1, -1, "end", "shift", text .. "|13|4,13"},
  {7, -1, -1, "home", "shift", text .. "|0|0,7"},
  {13, -1, -1, "left", "control shift", text .. "|8|8,13"},
  {7, 4, 7, "left", "shift", text .. "|6|4,6"},
  {7, 4, 7, "right", "control shift", text .. "|13|4,13"},
  {5, 5, 7, "left", "shift", text .. "|4|4,7"},
  {4, 4, 5, "end", "shift", text .. "|13|5,13"},
  {7, 4, 7, "left", "", text .. "|4|-1,-1"},
  {4, 4, 7, "right", "", text .. "|7|-1,-1"},
  {7, 4, 7, "home", "", text .. "|0|-1,-1"},
  {4, -1, -1, "backspace", "", "onetwo three|3|-1,-1"},
  {0, -1, -1, "backspace", "", text .. "|0|-1,-1"},
  {3, -1, -1, "del", "", "onetwo three|3|-1,-1"},
  {13, -1, -1, "del", "", text .. "|13|-1,-1"},
  {8, 4, 8, "backspace", "", "one three|4|-1,-1"},
  {8, 4, 8, "del", "", "one three|4|-1,-1"},
  {7, -1, -1, "backspace", "control", "one  three|4|-1,-1"},
  {4, -1, -1, "del", "control", "one  three|4|-1,-1"},
  {13, -1, -1, "backspace", "control", "one two |8|-1,-1"},
  {5, -1, -1, "a", "control", text .. "|13|0,13"},
  {7, 4, 7, "x", "", "one x three|5|-1,-1"},
  {7, -1, -1, "return", "", text .. "|7|-1,-1"},
} do
  start("f", text, c[1], c[2], c[3])
  robot.Key("f", c[4], c[5])
  robot.Pump()
  T.eq(state("f"), c[6], string.format("%s %s at %d (mark %d,%d)", c[5], c[4], c[1], c[2], c[3]))
end

-- Typing is undone a word at a time; Ctrl+Shift+Z and Ctrl+Y redo.
start("f", "", 0)
robot.Type("f", "hello world")
robot.Pump()
for _, c in ipairs{
  {"z", "control", "hello "}, {"z", "control", ""}, {"z", "control shift", "hello "},
  {"y", "control", "hello world"}, {"y", "control", "hello world"},
} do
  robot.Key("f", c[1], c[2])
  robot.Pump()
  T.eq(robot.Get("f", CONTENTS, "text"), c[3], c[2] .. "+" .. c[1])
end

-- The clipboard keys through the layer's clipboard; marking offers the primary selection.
for _, c in ipairs{
  -- field text, caret, mark, key, qualifiers, expected field state, clipboard, primary
  {"copy me", 7, 0, 4, "c", "control", "copy me|7|0,4", "copy", "copy"},
  {"copy me", 7, 5, 7, "insert", "control", "copy me|7|5,7", "me", "copy"},
  {"cut me", 6, 0, 4, "x", "control", "me|0|-1,-1", "cut ", "copy"},
  {"cut me", 6, 3, 6, "del", "shift", "cut|3|-1,-1", " me", "copy"},
  {"paste: ", 7, -1, -1, "v", "control", "paste:  me|10|-1,-1", " me", "copy"},
  {"ab", 1, -1, -1, "insert", "shift", "a meb|4|-1,-1", " me", "copy"},
  {"mark", 0, -1, -1, "end", "shift", "mark|4|0,4", " me", "mark"},
} do
  start("f", c[1], c[2], c[3], c[4])
  robot.Clipboard("primary", "copy")
  robot.Key("f", c[5], c[6])
  robot.Pump()
  T.eq(state("f"), c[7], c[6] .. "+" .. c[5] .. " on " .. c[1])
  T.eq(robot.Clipboard(), c[8], c[6] .. "+" .. c[5] .. ": the clipboard")
  T.eq(robot.Clipboard("primary"), c[9], c[6] .. "+" .. c[5] .. ": the primary selection")
end
-- What is pasted keeps the field's limits: 4 characters fit a buffer of 5.
robot.Clipboard("clipboard", "123456789")
robot.Key("short", "v", "control")
robot.Pump()
T.eq(robot.Get("short", CONTENTS, "text"), "1234", "a paste is cut to the maximum length")
-- A secret field gives nothing away: copying leaves the clipboard, marking the primary selection.
robot.Key("secret", "a", "control")
robot.Key("secret", "c", "control")
robot.Pump()
T.eq(robot.Get("secret", MARKEND), 12, "the secret field is marked")
T.eq(robot.Clipboard(), "123456789", "a secret field copies nothing")
T.eq(robot.Clipboard("primary"), "mark", "nor offers its marked text")

-- The pointer. The caret is found in the field's pixels: the only ink on
-- the top row of the text line (no glyph reaches that high).
start("f", text, 0)
local fx, fy, fw, fh = robot.Box("f")
local middle = fy + fh // 2
-- The field's inside: within its frame (dark at the left and top, lit at the right and bottom).
local inLeft = fx
while robot.Pixel("fw", inLeft, middle) ~= 0xFFFFFF do inLeft = inLeft + 1 end
local frame = inLeft - fx
local inRight, inTop, inBottom = fx + fw - 1 - frame, fy + frame, fy + fh - 1 - frame
local dark = function(x, y) return (robot.Pixel("fw", x, y) & 0xFF) < 0x80 end
-- The caret's column: dark on the text line's first and last rows.
local function caretX()
  local found
  for x = inLeft, inRight do
    local column = 0
    for y = inTop, inBottom do if dark(x, y) then column = column + 1 end end
    if column >= (inBottom - inTop + 1) * 3 // 4 then
      T.ok(not found, "one caret column only")
      found = x
    end
  end
  return found
end
local function click(field, x, what) robot.Mouse(field, x - fx, fh // 2, what) end

click("f", inLeft + 1, "leftdown")
click("f", inLeft + 1, "leftup")
robot.Pump()
T.eq(robot.Get("f", POS), 0, "a click at the left edge puts the caret at the start")
local leftCaret = caretX()
T.ok(leftCaret and leftCaret >= inLeft and leftCaret <= inLeft + 4, "the caret is drawn at the field's left edge")
-- For each place: where its caret is drawn, then clicks a pixel left and right of it put the caret there.
local places = {}
for _, k in ipairs{1, 3, 4, 6, 9, 12, 13} do
  robot.Set("f", POS, k)
  robot.Pump()
  places[k] = caretX()
  T.ok(places[k] and places[k] > leftCaret, "caret drawn for place " .. k)
end
for _, k in ipairs{1, 3, 4, 6, 9, 12} do
  for _, dx in ipairs{-1, 1} do
    robot.Clock(1000)
    robot.Set("f", POS, k == 6 and 1 or 6)
    click("f", places[k] + dx, "leftdown")
    click("f", places[k] + dx, "leftup")
    robot.Pump()
    T.eq(robot.Get("f", POS), k, string.format("a click %+d pixels from place %d", dx, k))
    T.eq(robot.Get("f", MARKSTART), -1, "a click marks nothing")
  end
end
robot.Clock(1000)
click("f", inRight - 2, "leftdown")
click("f", inRight - 2, "leftup")
robot.Pump()
T.eq(robot.Get("f", POS), 13, "a click past the text's end puts the caret at the end")

-- Dragging marks from the press to the pointer; the release offers the marked text.
robot.Clock(1000)
click("f", places[4] + 1, "leftdown")
click("f", places[6] + 1, "move")
click("f", places[9] + 1, "move")
click("f", places[9] + 1, "leftup")
robot.Pump()
T.eq(state("f"), text .. "|9|4,9", "a drag marks")
T.eq(robot.Clipboard("primary"), "two t", "the marked text becomes the primary selection")
-- Shift+click grows the marking from its anchor.
robot.Clock(1000)
robot.Mouse("f", places[12] + 1 - fx, fh // 2, "leftdown")
robot.Key("f", "end") -- (ends the marking, for the next case)
robot.Pump()
-- Double click: the word; triple click: everything.
for _, c in ipairs{{2, places[4] + 3, "4,7", "two"}, {3, places[4] + 3, "0,13", text}, {2, places[1], "0,3", "one"}} do
  robot.Clock(1000)
  for _ = 1, c[1] do
    click("f", c[2], "leftdown")
    click("f", c[2], "leftup")
  end
  robot.Pump()
  T.eq(robot.Get("f", MARKSTART) .. "," .. robot.Get("f", MARKEND), c[3], c[1] .. " clicks")
  T.eq(robot.Clipboard("primary"), c[4], c[1] .. " clicks offer the marked text")
end
-- A drag after a double click marks whole words, the double-clicked one always.
for _, c in ipairs{{places[12] - 2, "4,13", 13}, {places[1], "0,7", 0}, {places[6], "4,7", 7}} do
  robot.Clock(1000)
  click("f", places[4] + 3, "leftdown")
  click("f", places[4] + 3, "leftup")
  click("f", places[4] + 3, "leftdown")
  click("f", c[1], "move")
  click("f", c[1], "leftup")
  robot.Pump()
  T.eq(robot.Get("f", MARKSTART) .. "," .. robot.Get("f", MARKEND), c[2], "a drag by words to x " .. c[1])
  T.eq(robot.Get("f", POS), c[3], "the caret at the dragged end")
end
robot.Clock(1000)
click("f", places[3] - 2, "leftdown")
click("f", places[3] - 2, "leftup")
robot.Clock(1000)
robot.Mouse("f", places[13] - 1 - fx, fh // 2, "leftdown")
robot.Pump()
T.eq(robot.Get("f", MARKSTART), -1, "a click after the double-click time is a new single click")
-- A middle click pastes the primary selection where it points, without moving the marking there first.
robot.Clipboard("primary", "X")
click("f", places[4] + 1, "middledown")
click("f", places[4] + 1, "middleup")
robot.Pump()
T.eq(state("f"), "one Xtwo three|5|-1,-1", "a middle click pastes the primary selection at the pointer")

-- A click in another field moves the one caret there.
robot.Mouse("g", 5, fh // 2, "leftdown")
robot.Mouse("g", 5, fh // 2, "leftup")
robot.Pump()
T.eq(caretX(), nil, "the field that lost the focus shows no caret")
robot.Clock(1000)
click("f", inLeft + 1, "leftdown")
click("f", inLeft + 1, "leftup")
robot.Pump()
T.eq(caretX(), leftCaret, "and the field clicked again shows it")

-- A long text scrolls sideways: the caret stays inside, nothing is drawn outside the field.
local data = os.getenv("KS_TEST_DATA") or "/tmp"
start("f", "", 0)
robot.Pump()
robot.Screenshot(data .. "/text_fields_before.png", "fw")
local long = "The start of a long line " .. string.rep("0123456789 ", 6) .. "and its very end"
robot.Type("f", long)
robot.Pump()
robot.Screenshot(data .. "/text_fields_end.png", "fw")
local rightCaret = caretX()
T.ok(rightCaret and rightCaret <= inRight and rightCaret >= inRight - 4, "typing past the right edge keeps the caret at the edge")
local before, after = LoadBrush(nil, data .. "/text_fields_before.png"), LoadBrush(nil, data .. "/text_fields_end.png")
local w, h = GetBrushSize(before)
local outside = 0
for y = 0, h - 1 do
  for x = 0, w - 1 do
    if (x < fx or x >= fx + fw or y < fy or y >= fy + fh) and ReadPixel(before, x, y) ~= ReadPixel(after, x, y) then
      outside = outside + 1
    end
  end
end
T.eq(outside, 0, "no pixel outside the field changed")
FreeBrush(before)
FreeBrush(after)
local function row()
  local r = {}
  for x = inLeft, inRight do r[#r + 1] = dark(x, middle) and "#" or "." end
  return table.concat(r)
end
local atEnd = row()
robot.Key("f", "home")
robot.Pump()
T.eq(caretX(), leftCaret, "Home: the caret at the left edge")
local atHome = row()
T.ok(atHome ~= atEnd, "Home shows the start of the text again")
robot.Key("f", "end")
robot.Pump()
T.eq(row(), atEnd, "End shows the end again, as it was after typing")
T.eq(caretX(), rightCaret, "End: the caret at the right edge")
-- A click on the scrolled text finds the character under the pointer.
robot.Clock(1000)
click("f", inRight - 1, "leftdown")
click("f", inRight - 1, "leftup")
robot.Pump()
T.eq(robot.Get("f", POS), utf8.len(long), "a click at the right edge of the scrolled text: its end")
robot.Key("f", "left", "control")
robot.Pump()
T.eq(robot.Get("f", POS), utf8.len(long) - 3, "Ctrl+Left in the scrolled text")
robot.FreeWindows()
