-- The text editor: loading a styled text of about 1 MB through tiko.Set and
-- reading it back with tiko.Get (the same text), the drawings that measure
-- the rest of its lines after the first round, and the cost of one typed character (typed
-- by the robot, the editor drawn after it) in a text of 10,000 lines against
-- one of 100 lines. Only the edited line is laid out again and only the rows
-- in view are drawn, so typing does not grow with the text (target: a ratio
-- of at most 1.5).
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
local kRows, kUnmeasured = 0xFA000403, 0xFA000406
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
tiko.FreeApp()
