-- A Treeview of 10,000 folders against one of 100 (three levels, every
-- folder holding a leaf): opening every folder (Open Root, which also draws
-- the rows in view) and closing them again, and drawing the whole window with
-- every folder open (laid out and drawn anew), medians of 9 runs. Opening
-- visits every folder and lists the rows anew, so it grows with the tree (at
-- most a hundredfold: at 100 folders the call's fixed cost weighs most); a
-- draw paints only the rows in view, so it costs about the same at both
-- sizes (target: a ratio of at most 2).
--
-- Then filling: a tree of 10 folders of 100 leaves against one of 100 (10x
-- the entries), inserted one by one with InsertNode and InsertLeaf into the
-- tree of an open window and drawn once at the end, in wall and CPU time
-- (target: at most 12x the CPU time), the larger one again with an id for
-- every leaf (CPU time), and the larger tree made from its
-- description (CreateApp) and freed (FreeApp). Last, what a process holds
-- with the larger tree made either way: the resident size (VmRSS in
-- /proc/self/status) and the heap in use.
--   kestrune --headless tree.lua [N]
Require("ferrolin")
Require("robot")
local n = tonumber(arg[1]) or 10000
local kRows, kDrawn, kRelayout = 0xFA000906, 0xFA00090A, 0xFA000103

-- The description of a tree of `count` folders (a multiple of 100): a
-- hundredth of them at the top, nine in each of those, ten in each of these.
local function description(count)
  local parts, made = {}, 0
  local top = math.max(1, count // 100)
  local middle, bottom = 9, 10
  local function node()
    made = made + 1
    parts[#parts + 1] = string.format('<node id="n%d" name="Folder %d">', made, made)
  end
  for t = 1, top do
    node()
    for m = 1, middle do
      node()
      for b = 1, bottom do
        node()
        parts[#parts + 1] = string.format('<leaf><item>file %d-%d-%d</item><item>%d</item></leaf></node>', t, m, b, b)
      end
      parts[#parts + 1] = "</node>"
    end
    parts[#parts + 1] = "</node>"
  end
  return string.format([[
<application>
  <window id="main" title="Tree bench" width="400" height="300">
    <vgroup><treeview id="tree"><column title="Name"/><column title="Size"/>%s</treeview></vgroup>
  </window>
</application>]], table.concat(parts)), made
end

local function median(t)
  table.sort(t)
  return t[(#t + 1) // 2]
end

local function measure(count)
  local xml, made = description(count)
  tiko.CreateApp(xml)
  local tree, window = robot.Object("tree"), robot.Object("main")
  local open, draw = {}, {}
  for r = 1, 9 do
    local t0 = Clock()
    tiko.DoMethod("tree", "Open", "Root")
    open[r] = Clock() - t0
    t0 = Clock()
    robot.Method(window, kRelayout, -1, -1)
    draw[r] = Clock() - t0
    if r < 9 then tiko.DoMethod("tree", "Close", "Root") end
  end
  local rows, drawn = robot.Get(tree, kRows), robot.Get(tree, kDrawn)
  tiko.FreeApp()
  return made, median(open), median(draw), rows, drawn
end

-- The rows above run unless this process only measures what a fill holds (below).
if arg[2] ~= "holding" then
  local small = {measure(n // 100)}
  local large = {measure(n)}
  print(string.format("%-40s %12s %12s %7s", "treeview (seconds)", small[1] .. " folders", large[1] .. " folders",
    "ratio"))
  print(string.format("%-40s %12.5f %12.5f %7.1f", "Open Root (every folder)", small[2], large[2], large[2] / small[2]))
  print(string.format("%-40s %12.5f %12.5f %7.2f", "draw the window, everything open", small[3], large[3],
    large[3] / small[3]))
  print(string.format("rows that show: %d and %d; rows the last draw painted: %d and %d", small[4], large[4], small[5],
    large[5]))
end

-- The resident size of the process in kB.
local resident = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../common/resident.lua")

local emptyTree = [[
<application>
  <window id="main" title="Tree fill" width="400" height="300">
    <vgroup><treeview id="tree"><column title="Name"/><column title="Size"/>%s</treeview></vgroup>
  </window>
</application>]]

-- A tree of `folders` folders of 100 leaves each, inserted one by one, drawn once at the end; with `ids`,
-- every leaf has an id (and so an element record of its own).
local function fillByInserts(folders, ids)
  tiko.CreateApp(string.format(emptyTree, ""))
  robot.Pump()
  local t0, c0 = Clock(), os.clock()
  for f = 1, folders do
    local id = "f" .. f
    tiko.DoMethod("tree", "InsertNode", id, "Root", "Tail", "Folder " .. f)
    for l = 1, 100 do
      tiko.DoMethod("tree", "InsertLeaf", ids and id .. "l" .. l or "", id, "Tail", "file " .. l, tostring(l))
    end
  end
  robot.Pump()
  local took, cpu = Clock() - t0, os.clock() - c0
  local rows = robot.Get(robot.Object("tree"), kRows)
  tiko.FreeApp()
  assert(rows == folders, "the folders show, closed")
  return took, cpu
end

local function description100(folders)
  local parts = {}
  for f = 1, folders do
    parts[#parts + 1] = string.format('<node id="f%d" name="Folder %d">', f, f)
    for l = 1, 100 do parts[#parts + 1] = string.format("<leaf><item>file %d</item><item>%d</item></leaf>", l, l) end
    parts[#parts + 1] = "</node>"
  end
  return string.format(emptyTree, table.concat(parts))
end

local function fillFromDescription(xml)
  local t0 = Clock()
  tiko.CreateApp(xml)
  robot.Pump()
  local made = Clock() - t0
  t0 = Clock()
  tiko.FreeApp()
  return made, Clock() - t0
end

-- What one process holds with the tree made one way, in a process of its own
-- (freed memory the allocator keeps would hide a second fill): the resident
-- size and the heap in use with the window open and the tree empty, then filled.
local function holding(how)
  tiko.CreateApp(string.format(emptyTree, ""))
  robot.Pump()
  tiko.FreeApp()
  collectgarbage()
  local rss, heap = resident(), HeapInUse()
  if how == "inserts" then
    tiko.CreateApp(string.format(emptyTree, ""))
    for f = 1, 100 do
      local id = "f" .. f
      tiko.DoMethod("tree", "InsertNode", id, "Root", "Tail", "Folder " .. f)
      for l = 1, 100 do tiko.DoMethod("tree", "InsertLeaf", "", id, "Tail", "file " .. l, tostring(l)) end
    end
  else
    tiko.CreateApp(description100(100))
  end
  robot.Pump()
  collectgarbage()
  print(rss, resident(), heap, HeapInUse())
  tiko.FreeApp()
end
if arg[2] == "holding" then
  holding(arg[3])
  return
end

local rounds = 5
local fillSmall, fillLarge, cpuSmall, cpuLarge, cpuIds = {}, {}, {}, {}, {}
for r = 1, rounds do
  fillSmall[r], cpuSmall[r] = fillByInserts(10)
  fillLarge[r], cpuLarge[r] = fillByInserts(100)
  cpuIds[r] = select(2, fillByInserts(100, true))
end
local xml = description100(100)
local made, freed = {}, {}
for r = 1, rounds do made[r], freed[r] = fillFromDescription(xml) end
print(string.format("%-40s %12s %12s %7s", "treeview fill (seconds)", "1,010", "10,100", "ratio"))
local small, large = median(fillSmall), median(fillLarge)
print(string.format("%-40s %12.5f %12.5f %7.1f", "InsertNode/InsertLeaf, drawn once", small, large, large / small))
-- The process's own CPU time: on a busy machine a short fill fits between two preemptions and a long one does not.
small, large = median(cpuSmall), median(cpuLarge)
print(string.format("%-40s %12.5f %12.5f %7.1f  (target <= 12)", "  the same, CPU time of the process", small, large,
  large / small))
print(string.format("%-40s %12s %12.5f", "  every leaf with an id, CPU time", "", median(cpuIds)))
print(string.format("%-40s %12s %12.5f", "from the description (CreateApp)", "", median(made)))
print(string.format("%-40s %12s %12.5f", "FreeApp of it", "", median(freed)))
-- The same host runs this script again in a process of its own for each way of filling.
local host = io.popen("readlink /proc/$PPID/exe"):read("l")
for _, how in ipairs({"inserts", "description"}) do
  local pipe = io.popen(string.format("'%s' --headless '%s' %d holding %s", host, arg[0], n, how))
  local rss0, rss1, heap0, heap1 = pipe:read("n", "n", "n", "n")
  pipe:close()
  print(string.format("%-40s resident %.1f MB (%.1f MB more than empty), heap %.1f MB more",
    "10,100 entries by " .. how, rss1 / 1024, (rss1 - rss0) / 1024, (heap1 - heap0) / 1048576))
end
