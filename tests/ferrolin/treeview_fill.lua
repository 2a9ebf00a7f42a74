-- Filling a Treeview at run time: entries inserted and removed in an open
-- window are drawn at the application's next pass, once for all of them; a
-- quiet tree (the widget layer's tree list) takes them without drawing and
-- shows them all when it is quiet no more; and what a large tree held is
-- given back when the application goes.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local kRows, kDrawn, kQuiet = 0xFA000906, 0xFA00090A, 0xFA00090E

local function app()
  tiko.CreateApp([[
<application>
  <window id="main" title="Fill" width="300" height="260">
    <vgroup><treeview id="tree"><column title="Name"/><column title="Size"/></treeview></vgroup>
  </window>
</application>]])
  robot.Pump()
end

local tree = function() return robot.Object("tree") end
local function shown() return robot.Get(tree(), kRows) .. " rows, " .. robot.Get(tree(), kDrawn) .. " drawn" end
-- How far down the tree's rows are drawn: the lowest line of the tree's left
-- half with a pixel other than the field's (0 for none).
local function inkedTo()
  local l, top, w, h = robot.Box("tree")
  local field = robot.Pixel("main", l + w - 12, top + h - 12)
  for y = top + h - 8, top + 8, -1 do
    for x = l + 8, l + w // 2 do
      if robot.Pixel("main", x, y) ~= field then return y end
    end
  end
  return 0
end
local function leaves(folder, first, last, named)
  for i = first, last do
    tiko.DoMethod("tree", "InsertLeaf", named and "l" .. i or "", folder, "Tail", "leaf " .. i, tostring(i))
  end
end

app()
T.eq(shown(), "0 rows, 0 drawn", "an empty tree")
tiko.DoMethod("tree", "InsertNode", "box", "Root", "Tail", "Box")
tiko.DoMethod("tree", "Open", "box")
T.eq(shown(), "1 rows, 1 drawn", "opening a folder shows at once")
local oneRow = inkedTo()
leaves("box", 1, 5)
T.eq(shown(), "6 rows, 1 drawn", "inserted entries wait for the next pass")
T.eq(inkedTo(), oneRow, "the inserted rows' places are still empty")
robot.Pump()
T.eq(shown(), "6 rows, 6 drawn", "the next pass draws them all at once")
local sixRows = inkedTo()
T.ok(sixRows > oneRow + 4 * 12, "the leaves show below the folder: " .. oneRow .. " to " .. sixRows)

-- Quiet: nothing is drawn, however many passes go by, until it is quiet no more.
robot.Set(tree(), kQuiet, 1)
T.eq(robot.Get(tree(), kQuiet), 1, "quiet")
leaves("box", 6, 9, true)
robot.Pump()
T.eq(shown(), "10 rows, 6 drawn", "a quiet tree draws nothing")
T.eq(inkedTo(), sixRows, "the rows inserted while quiet do not show yet")
robot.Set(tree(), kQuiet, 0)
T.eq(shown(), "10 rows, 10 drawn", "quiet no more: everything shows")
local tenRows = inkedTo()
T.ok(tenRows > sixRows + 3 * 12, "the rows inserted while quiet show: " .. sixRows .. " to " .. tenRows)

-- Removals while quiet: the rows stay as they were drawn until the tree shows its changes.
robot.Set(tree(), kQuiet, 1)
local first = select(2, tiko.DoMethod("tree", "GetEntry", "box", "Head"))
tiko.DoMethod("tree", "InsertLeaf", "gone", "box", "Head", -1, "gone", "")
tiko.DoMethod("tree", "Remove", "gone")
for i = 6, 9 do tiko.DoMethod("tree", "Remove", "l" .. i) end
robot.Pump()
T.eq(shown(), "6 rows, 10 drawn", "removals while quiet draw nothing")
T.eq(inkedTo(), tenRows, "the removed rows still show as drawn")
robot.Set(tree(), kQuiet, 0)
T.eq(shown(), "6 rows, 6 drawn", "quiet no more: the removed rows are gone")
T.eq(inkedTo(), sixRows, "and their places are empty")
T.eq(select(2, tiko.DoMethod("tree", "GetEntry", "box", "Head")).uid, first.uid, "the first leaf stayed")

-- A removal in an open window shows at the next pass too.
tiko.DoMethod("tree", "Close", "box")
tiko.DoMethod("tree", "Remove", "box")
T.eq(shown(), "0 rows, 1 drawn", "the removed folder waits for the next pass")
T.eq(inkedTo(), oneRow, "its row still shows")
robot.Pump()
T.eq(shown(), "0 rows, 0 drawn", "and is gone at the next pass")
T.ok(inkedTo() < oneRow, "its row is empty")
tiko.FreeApp()

-- Memory: a tree of 10,100 entries filled one by one gives everything back with its application. The
-- first fill leaves the caches it grew (ids, texts, the layer's arrays); a second one must take nothing more.
local function fill()
  app()
  for f = 1, 100 do
    tiko.DoMethod("tree", "InsertNode", "f" .. f, "Root", "Tail", "Folder " .. f)
    leaves("f" .. f, 1, 100)
  end
  robot.Pump()
  T.eq(robot.Get(tree(), kRows), 100, "the folders show")
end
fill()
tiko.FreeApp()
collectgarbage()
local heap = HeapInUse()
fill()
local held = HeapInUse() - heap
T.ok(held > 1 << 20, "the entries take room: " .. held .. " bytes")
tiko.FreeApp()
collectgarbage()
T.ok(HeapInUse() - heap < 16 << 10, "given back: " .. HeapInUse() - heap .. " bytes over the start")
