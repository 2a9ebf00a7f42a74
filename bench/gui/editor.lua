-- The text editor: loading a styled text of about 1 MB through tiko.Set and
-- reading it back with tiko.Get (the same text), the drawings that measure
-- the rest of its lines after the first round, and the cost of one typed character (typed
-- by the robot, the editor drawn after it) in a text of 10,000 lines against
-- one of 100 lines. Only the edited line is laid out again and only the rows
-- in view are drawn, so typing does not grow with the text (target: a ratio
-- of at most 1.5).
-- Then the rows that compare builds: 200 characters typed in the middle of
-- the 1 MB styled text, each drawn (processor time a character), the memory
-- that text holds once every part of it was shown, and one key typed at the
-- end of a single line of 5 KB against one of 50 KB, wrapped and not (the
-- long line is laid out in pieces: target a ratio of at most 12, much less
-- is the aim).
--   kestrune --headless editor.lua [CHARS]
Require("ferrolin")
Require("robot")
local chars = tonumber(arg[1]) or 400

local function styledText(lines)
  local parts = {}
  for i = 1, lines do
    parts[i] = string.format("Line %d: \27bbold\27n words, \27iitalic\27n, \27P[c02020]red\27P[000000] and plain text.", i)
  end
  return table.concat(parts, "\n")
end

local function median(values)
  table.sort(values)
  return values[(#values + 1) // 2]
end

tiko.CreateApp([[<application><window id="w" title="Bench"><vgroup>
  <texteditor id="ed" width="500" height="300"/></vgroup></window></application>]])

-- Loading and reading back about 1 MB.
local big = styledText(13000)
local t0 = Clock()
tiko.Set("ed", "Text", big)
local load = Clock() - t0
t0 = Clock()
local back = tiko.Get("ed", "Text")
local read = Clock() - t0
assert(back == big, "the text reads back as it was set")
print(string.format("load %d bytes: %.1f ms, read back: %.1f ms", #big, load * 1000, read * 1000))

-- The rest of the text measured round by round as the editor is drawn (the
-- scroll bar's total exact once all are): how many drawings and how long.
local kWrapBorder, kVisibleRows, kFirstRow, kRows, kUnmeasured = 0xFA000400, 0xFA000401, 0xFA000402, 0xFA000403,
  0xFA000406
local before, drawings = robot.Get("ed", kUnmeasured), 0
t0 = Clock()
while robot.Get("ed", kUnmeasured) > 0 do
  tiko.Set("ed", "Align", "Left") -- drawn again
  drawings = drawings + 1
end
local measuring = Clock() - t0
print(string.format("measured: %d lines left after loading, %d drawings, %.1f ms (%.2f ms a drawing), %d rows",
  before, drawings, measuring * 1000, measuring * 1000 / math.max(1, drawings), robot.Get("ed", kRows)))

-- One typed character at the middle of a text of `lines` lines.
-- Typing is timed once every line is measured (the drawings that measure
-- them after a new text are the one-off cost shown above).
local function typing(lines)
  tiko.Set("ed", "Text", styledText(lines))
  while robot.Get("ed", kUnmeasured) > 0 do tiko.Set("ed", "Align", "Left") end
  tiko.Set("ed", "CursorPos", #styledText(lines // 2))
  local times = {}
  for i = 1, chars do
    t0 = Clock()
    robot.Type({name = "ed"}, "x")
    robot.Pump()
    times[i] = Clock() - t0
  end
  return median(times)
end
typing(100) -- warm the fonts
local small, large = typing(100), typing(10000)
print(string.format("one character: 100 lines %.1f us, 10,000 lines %.1f us, ratio %.2f (target <= 1.5)",
  small * 1e6, large * 1e6, large / small))

local resident = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../common/resident.lua")
local function residentMb() return resident() / 1024 end

-- Typing in the middle of the big styled text: processor time of 200
-- characters, each typed and drawn.
tiko.Set("ed", "Text", "")
robot.Pump()
collectgarbage()
local heapEmpty, residentEmpty = HeapInUse(), residentMb()
tiko.Set("ed", "Text", big)
while robot.Get("ed", kUnmeasured) > 0 do tiko.Set("ed", "Align", "Left") end
tiko.Set("ed", "CursorPos", #big // 2)
robot.Pump()
t0 = os.clock()
for _ = 1, 200 do
  robot.Type({name = "ed"}, "x")
  robot.Pump()
end
print(string.format("typing in the middle of %d bytes: %.1f us of processor time a character", #big,
  (os.clock() - t0) / 200 * 1e6))

-- Memory once every row of the text was shown (a page at a time, top to
-- bottom), against the same editor empty.
local rows, page = robot.Get("ed", kRows), robot.Get("ed", kVisibleRows)
for first = 0, rows, page do
  robot.Set("ed", kFirstRow, first)
  robot.Pump()
end
collectgarbage()
print(string.format("memory of the text shown through: heap %.1f MB (%.2f bytes a byte of text), resident %.1f MB " ..
  "(%.1f MB more than the editor empty)", (HeapInUse() - heapEmpty) / 1048576, (HeapInUse() - heapEmpty) / #big,
  residentMb(), residentMb() - residentEmpty))

-- One key at the end of a single long line: 5 KB against 50 KB, wrapped at
-- the editor's width and not wrapped.
local function longLine(bytes)
  local words = {}
  for i = 1, bytes // 8 do words[i] = string.format("w%05d,", i % 100000) end
  return table.concat(words, " ")
end
local function keyAtEnd(text, n)
  tiko.Set("ed", "Text", text)
  while robot.Get("ed", kUnmeasured) > 0 do tiko.Set("ed", "Align", "Left") end
  tiko.Set("ed", "CursorPos", #text)
  robot.Pump()
  local times = {}
  for i = 1, n do
    t0 = os.clock()
    robot.Type({name = "ed"}, "x")
    robot.Pump()
    times[i] = os.clock() - t0
  end
  return median(times)
end
for _, wrap in ipairs({-1, 0}) do
  robot.Set("ed", kWrapBorder, wrap)
  keyAtEnd(longLine(5000), 5) -- warm
  local short, long = keyAtEnd(longLine(5000), 40), keyAtEnd(longLine(50000), 40)
  print(string.format("one key at the end of one line (%s): 5 KB %.1f us, 50 KB %.1f us, ratio %.2f (target <= 12)",
    wrap == 0 and "not wrapped" or "wrapped", short * 1e6, long * 1e6, long / short))
end
tiko.FreeApp()
