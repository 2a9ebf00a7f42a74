-- A balance between two widgets: the robot drags it, and the two neighbours
-- trade the pixels the pointer moved (as far as their least sizes allow)
-- while everything else in the row or column keeps its size; the split holds
-- through a resize of the window in proportion to the room above the least sizes.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("robot")
Require("ferrolin")

local settle = T.settle

local function box(id)
  local x, y, w, h = robot.Box(id)
  return {x = x, y = y, w = w, h = h}
end

-- Along the group's axis: widths in a row, heights in a column.
local function size(id, horiz)
  local b = box(id)
  return horiz and b.w or b.h
end

-- Presses the balance at its middle, moves the pointer `delta` pixels along
-- the axis (in two steps, as a hand does) and lets go.
local function drag(horiz, delta)
  local b = box("bal")
  local x, y = b.w // 2, b.h // 2
  robot.Mouse("bal", x, y, "leftdown")
  local half = delta // 2
  robot.Mouse("bal", horiz and x + half or x, horiz and y or y + half, "move")
  robot.Mouse("bal", horiz and x + delta or x, horiz and y or y + delta, "move")
  robot.Mouse("bal", horiz and x + delta or x, horiz and y or y + delta, "leftup")
  settle()
end

-- (group, a drag, what the first neighbour should get: the drag itself, or
-- nil when the drag goes past a neighbour's least size).
local cases = {
  {"hgroup", 60}, {"hgroup", -45}, {"hgroup", -2000}, {"hgroup", 2000},
  {"vgroup", 30}, {"vgroup", -25}, {"vgroup", 2000},
}
for _, case in ipairs(cases) do
  local group, delta = case[1], case[2]
  local horiz = group == "hgroup"
  tiko.CreateApp(string.format([[<application><window id="w" title="Balance" width="600" height="400"><vgroup>
    <%s>
      <listview id="a" weight="30"><column title="Left"><item>one</item></column></listview>
      <balance id="bal"/>
      <listview id="b" weight="70"><column title="Right"><item>two</item></column></listview>
      <button id="c">Other</button>
    </%s>
  </vgroup></window></application>]], group, group))
  settle()
  local name = group .. " dragged " .. delta
  local a0, b0, c0, bal0 = size("a", horiz), size("b", horiz), size("c", horiz), size("bal", horiz)
  T.ok(b0 > a0, name .. ": weights 30 to 70 give the second the more room (" .. a0 .. " + " .. b0 .. ")")
  drag(horiz, delta)
  local a1, b1 = size("a", horiz), size("b", horiz)
  T.eq(a1 + b1, a0 + b0, name .. ": the two neighbours share the same room")
  T.eq(size("c", horiz), c0, name .. ": the other widget keeps its size")
  T.eq(size("bal", horiz), bal0, name .. ": the balance keeps its size")
  if math.abs(delta) < 1000 then
    T.ok(math.abs(a1 - (a0 + delta)) <= 1, name .. ": the first neighbour follows the pointer: " .. a0 .. " -> " .. a1)
  else
    T.ok(delta > 0 and b1 < b0 or a1 < a0, name .. ": the drag moved the split")
    T.ok(a1 > 0 and b1 > 0, name .. ": neither neighbour is gone: " .. a1 .. " + " .. b1)
  end
  -- A wider or taller window keeps the order of the two sizes the drag gave.
  local w = box("w")
  robot.Resize("w", w.w + 100, w.h + 100)
  settle()
  T.eq(size("a", horiz) > size("b", horiz), a1 > b1, name .. ": the split holds through a resize")
  tiko.FreeApp()
end

-- A pane hidden beside a balance hides the balance too: the other pane takes the whole row, and
-- shown again, the three stand as before.
tiko.CreateApp([[<application><window id="w" title="Balance" width="500" height="200"><vgroup>
  <hgroup>
    <listview id="a" weight="30"><column title="Left"><item>one</item></column></listview>
    <balance id="bal"/>
    <listview id="b" weight="70"><column title="Right"><item>two</item></column></listview>
  </hgroup>
</vgroup></window></application>]])
settle()
local a, bal, b = box("a"), box("bal"), box("b")
tiko.Set("a", "Hide", true)
settle()
T.eq(box("b").x .. " " .. box("b").w, a.x .. " " .. (b.x + b.w - a.x), "the pane left alone takes the whole row")
tiko.Set("a", "Hide", false)
settle()
T.eq(box("a").w .. " " .. box("bal").w .. " " .. box("b").w, a.w .. " " .. bal.w .. " " .. b.w, "shown again, all three as before")
tiko.FreeApp()

-- A balance with one neighbour only takes no press: nothing moves.
tiko.CreateApp([[<application><window id="w" title="Balance" width="400" height="200"><vgroup>
  <hgroup><button id="a">Alone</button><balance id="bal"/></hgroup>
</vgroup></window></application>]])
settle()
local before = size("a", true)
drag(true, 50)
T.eq(size("a", true), before, "a balance at the end moves nothing")
tiko.FreeApp()
T.eq(HeldMemory(), 0, "FreeApp leaves no memory held")
