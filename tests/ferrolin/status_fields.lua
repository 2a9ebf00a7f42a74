-- Status bar fields as a person sees them: an item with a width is as wide
-- as the text it shows needs (and keeps that width for shorter texts); an
-- item without one takes the rest, and a text longer than that is drawn as a
-- start of whole characters followed by an ellipsis, never cut inside a glyph.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("robot")
Require("ferrolin")

local settle = T.settle
local ELLIPSIS = "\u{2026}"

local function box(id)
  local x, y, w, h = robot.Box(id)
  return {x = x, y = y, w = w, h = h}
end

-- The pixels of a widget's box, as one string.
local function picture(id)
  local b, rows = box(id), {}
  for y = b.y, b.y + b.h - 1 do
    for x = b.x, b.x + b.w - 1 do rows[#rows + 1] = string.format("%06x", robot.Pixel("w", x, y)) end
  end
  return table.concat(rows, " ")
end

tiko.CreateApp([[<application><window id="w" title="Status" width="420" height="120"><vgroup>
  <rectangle/>
  <statusbar>
    <item id="made" width="10">Page 1000 of 1000</item>
    <item id="set" width="10"></item>
    <item id="title">Ready</item>
  </statusbar>
</vgroup></window></application>]])
settle()
local windowWidth = box("w").w

-- --------------------------------------------- fields as wide as their text
local made = box("made").w
T.ok(made > 60, "an item with a width is as wide as the text it was made with: " .. made)
tiko.Set("set", "Text", "Page 1000 of 1000")
settle()
T.eq(box("set").w, made, "an item given the same text grows to the same width")
tiko.Set("set", "Text", "1")
settle()
T.eq(box("set").w, made, "it keeps that width for a shorter text")

-- ---------------------------------------------- long texts end in an ellipsis
-- (a title, and the boundaries its characters may be cut at, in bytes)
local titles = {
  string.rep("Sales and costs ", 20),
  string.rep("Café crème, säure ", 20), -- two-byte characters
}
for _, long in ipairs(titles) do
  tiko.Set("title", "Text", long)
  settle()
  local width, shown = box("title").w, picture("title")
  T.ok(width > 50 and width < 400, "the title takes the rest of the bar: " .. width)
  -- The same picture comes from exactly one start of whole characters with an ellipsis.
  local match
  for _, at in utf8.codes(long) do
    if at > 1 then
      tiko.Set("title", "Text", long:sub(1, at - 1) .. ELLIPSIS)
      settle()
      if box("title").w == width and picture("title") == shown then
        match = at - 1
        break
      end
    end
  end
  T.ok(match ~= nil, long:sub(1, 20) .. "...: drawn as a start of whole characters and an ellipsis")
  T.ok(match and match > 10, "as much of the text as fits is shown: " .. tostring(match) .. " bytes")
end

-- A text that fits is drawn whole.
tiko.Set("title", "Text", "Short")
settle()
local whole = picture("title")
tiko.Set("title", "Text", "Shor" .. ELLIPSIS)
settle()
T.ok(picture("title") ~= whole, "a text that fits has no ellipsis")
T.eq(box("w").w, windowWidth, "the window kept its width")
tiko.FreeApp()

-- Two items without a width share the bar by what their texts need: a title
-- longer than its share gets more of the room the message leaves.
tiko.CreateApp([[<application><window id="w" title="Status" width="600" height="120"><vgroup>
  <rectangle/>
  <statusbar><item id="msg">Ready</item><item id="title"></item></statusbar>
</vgroup></window></application>]])
settle()
local share = box("title").w
tiko.Set("title", "Text", "A document title that needs more than half of the bar")
settle()
local given = box("title").w
T.ok(given > share, "the longer title gets more room: " .. share .. " -> " .. given)
tiko.FreeApp()
T.eq(HeldMemory(), 0, "FreeApp leaves no memory held")
