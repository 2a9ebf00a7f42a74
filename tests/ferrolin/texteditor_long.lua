-- Long lines in the Texteditor: a line of thousands of characters behaves as
-- a short one does, wherever it is cut into pieces for laying out. Wrapped,
-- Down reaches every row once and the rows tile the line (each ends at the
-- blank it broke at, the next starts after it); Right and Left step one
-- character at a time and Ctrl+Right and Ctrl+Left from word edge to word
-- edge; typing, deleting, undo and styles read back as they are. Not
-- wrapped, End shows the line's end and clicks across the whole width hit
-- the characters in order. And the picture left by updates (typing, the
-- wheel) is the one a whole drawing gives.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA") or "/tmp"
local kFirstX, kRows = 0xFA000404, 0xFA000403

local words = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliett"}
-- A line of `count` words (every seventh bold, every eleventh red) as set and
-- read back, and the same without its style codes.
local function longLine(count)
  local coded, plain = {}, {}
  for i = 1, count do
    local w = words[i % #words + 1]
    plain[i] = w
    if i % 7 == 0 then
      coded[i] = "\27b" .. w .. "\27n"
    elseif i % 11 == 0 then
      coded[i] = "\27P[c02020]" .. w .. "\27P[000000]"
    else
      coded[i] = w
    end
  end
  return table.concat(coded, " "), table.concat(plain, " ")
end

tiko.CreateApp([[<application><window id="w" title="Long"><vgroup>
  <texteditor id="ed" width="400" height="200"/><texteditor id="nw" nowrap="true" width="400" height="80"/>
  </vgroup></window></application>]])
local coded, plain = longLine(900)
T.ok(#plain > 5000, "a line of " .. #plain .. " characters")
tiko.Set("ed", "Text", coded)
T.drain()
T.eq(tiko.Get("ed", "Text"), coded, "the styled line reads back as it was set")

local function key(target, name, qualifier)
  robot.Key(target, name, qualifier)
  T.drain()
  return tiko.Get(target, "CursorPos")
end

-- Wrapped: Down from the start visits every row; on each, End stops before
-- the blank the row broke at and the next row starts after it.
tiko.Set("ed", "CursorPos", 0)
local rows, starts, ok = 1, {0}, true
while true do
  local start = key("ed", "home")
  local stop = key("ed", "end")
  local down = key("ed", "down")
  if down == stop then break end
  ok = ok and plain:sub(stop + 1, stop + 1) == " " and key("ed", "home") == stop + 1
  rows = rows + 1
  starts[#starts + 1] = stop + 1
  ok = ok and start < stop
end
T.ok(ok, "every row ends before a blank and the next starts after it")
T.eq(rows, robot.Get("ed", kRows), "Down reaches each of the line's rows")
T.eq(tiko.Get("ed", "CursorPos"), #plain, "and the last ends at the line's end")
T.ok(rows > 40, "the line wraps into many rows: " .. rows)
-- Up goes back through the same row starts.
local back = true
for i = #starts - 1, 1, -1 do back = back and key("ed", "up") >= starts[i] and key("ed", "home") == starts[i] end
T.ok(back, "Up returns through the same rows")

-- Right and Left step one character at a time along the whole line.
tiko.Set("ed", "CursorPos", 0)
local steps = true
for i = 1, #plain do steps = steps and key("ed", "right") == i end
T.ok(steps, "Right steps every character")
for i = #plain - 1, #plain - 1200, -1 do steps = steps and key("ed", "left") == i end
T.ok(steps, "Left steps back")

-- Ctrl+Right to each word's end, Ctrl+Left to each word's start.
local ends, startsOfWords = {}, {}
for s, e in plain:gmatch("()%a+()") do
  startsOfWords[#startsOfWords + 1] = s - 1
  ends[#ends + 1] = e - 1
end
tiko.Set("ed", "CursorPos", 0)
local wordsOk = true
for i = 1, #ends do wordsOk = wordsOk and key("ed", "right", "control") == ends[i] end
T.ok(wordsOk, "Ctrl+Right goes from word end to word end")
for i = #startsOfWords, 1, -1 do wordsOk = wordsOk and key("ed", "left", "control") == startsOfWords[i] end
T.ok(wordsOk, "Ctrl+Left goes from word start to word start")

-- Typing and deleting anywhere in the line, undone.
local function typeAt(at, text)
  tiko.Set("ed", "CursorPos", at)
  robot.Type("ed", text)
  T.drain()
end
local expected = plain
for _, at in ipairs{#plain, 3000, 1203, 401, 0} do
  typeAt(at, "XY ")
  expected = expected:sub(1, at) .. "XY " .. expected:sub(at + 1)
end
key("ed", "backspace")
expected = expected:sub(4)
expected = "XY" .. expected
local plainNow = tiko.Get("ed", "Text"):gsub("\27P%[%x+%]", ""):gsub("\27%a", "")
T.eq(plainNow, expected, "typed pieces land where the cursor was, across the line")
for _ = 1, 20 do robot.Key("ed", "z", "control") end
T.drain()
T.eq(tiko.Get("ed", "Text"), coded, "undone, the styled line is as it was")

-- A bold block across much of the line, read back.
tiko.DoMethod("ed", "SetBold", 1000, 4000, 1)
local bold = tiko.DoMethod("ed", "GetText", 1000, 4000)
T.eq(bold:gsub("\27P%[%x+%]", ""):gsub("\27[bn]", ""), plain:sub(1001, 4000), "the block keeps its characters")
T.ok(bold:sub(1, 2) == "\27b" and not bold:find("\27n", 1, true), "and is bold throughout")

-- Not wrapped: one row; End shows the line's end; sweeping the pointer
-- across the view, page by page, hits the characters in order without gaps.
tiko.Set("nw", "Text", coded)
T.drain()
T.eq(robot.Get("nw", kRows), 1, "one row")
T.eq(key("nw", "end"), #plain, "End goes to the line's end")
T.ok(robot.Get("nw", kFirstX) > 30000, "scrolled sideways to it: " .. robot.Get("nw", kFirstX))
local _, _, width = robot.Box("nw")
local view = width - 20
local previous, ordered, largest = -1, true, 0
for first = 0, robot.Get("nw", kFirstX), view do
  robot.Set("nw", kFirstX, first)
  for x = 4, view + 3, 25 do
    robot.Clock(1000)
    robot.Point("nw", x, 10)
    T.drain()
    local at = tiko.Get("nw", "CursorPos")
    ordered = ordered and at >= previous
    if previous >= 0 then largest = math.max(largest, at - previous) end
    previous = at
  end
end
T.ok(ordered, "clicks left to right hit characters in order")
T.ok(largest <= 6, "and no stretch is skipped: at most " .. largest .. " characters between clicks 25 pixels apart")

-- Updates leave the picture a whole drawing gives.
local function picture(name)
  local path = data .. "/texteditor_long_" .. name .. ".png"
  T.eq(robot.Screenshot(path, "w"), 1, "screenshot " .. name)
  local f = assert(io.open(path, "rb"))
  local bytes = f:read("a")
  f:close()
  return bytes
end
tiko.Set("ed", "CursorPos", 2500)
robot.Type("ed", "typed here")
robot.Wheel("ed", 3)
robot.Type("ed", " and more")
robot.Wheel("ed", -1)
T.drain()
local function sameAsWhole(what)
  local updated = picture("updated")
  tiko.Set("w", "Open", false)
  tiko.Set("w", "Open", true)
  T.drain()
  T.ok(picture("whole") == updated, "the updated picture is the whole one: " .. what)
end
sameAsWhole("typing and scrolling in a long line")
-- Lines joined and split: the rows below move up and down under the same first row.
local lines = {}
for i = 1, 40 do lines[i] = "Line " .. i .. ": \27bbold\27n and \27P[2020c0]blue\27P[000000] words" end
tiko.Set("ed", "Text", table.concat(lines, "\n"))
robot.Pump()
tiko.Set("ed", "CursorPos", #table.concat(lines, "\n", 1, 2):gsub("\27P%[%x+%]", ""):gsub("\27%a", "") + 1)
robot.Key("ed", "backspace")
robot.Key("ed", "backspace")
T.drain()
sameAsWhole("lines joined")
robot.Key("ed", "return")
robot.Key("ed", "return")
robot.Key("ed", "down")
robot.Type("ed", "x")
T.drain()
sameAsWhole("lines split")
tiko.FreeApp()

