-- A large Listview: 100,000 rows inserted, sorted by a column and scrolled
-- through with tiko.DoMethod, against the same operations sent straight to
-- the widget layer's list (through the robot, so both pay one script call per
-- operation, and the list makes its rows with the same construct hook); and
-- one draw of a list of 100,000 rows against one of 100 rows.
--   build/bin/kestrune --headless bench/gui/listview.lua [ROWS] [REPS]
-- Targets: DoMethod at most 1.5x the layer; the large draw at most 1.2x the small one.
-- Last, what the process holds (resident size from /proc/self/status, and the
-- heap in use) before the lists, with both lists full, and after Clear.
Require("ferrolin")
Require("robot")
local rows = tonumber(arg[1]) or 100000
local reps = tonumber(arg[2]) or 3

-- The resident size of the process in kB.
local resident = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../common/resident.lua")

local kMethodListSort, kMethodListJump, kMethodListClear = 0x80422275, 0x8042BAAB, 0x8042AD89
local kMethodDraw, kDrawObject = 0x80426F3F, 1

tiko.CreateApp([[<application>
  <window id="w" title="Big lists" width="400" height="300"><vgroup>
    <listview id="viaPlugin" vrules="true">
      <column title="Name"/><column title="Size" align="right" sortable="true"/><column title="Kind"/>
    </listview>
    <listview id="direct" vrules="true">
      <column title="Name"/><column title="Size" align="right" sortable="true"/><column title="Kind"/>
    </listview>
  </vgroup></window>
</application>]])

-- The cells are made before any clock starts: building Lua strings is not what is measured.
local names, sizes = {}, {}
for i = 1, rows do
  names[i] = string.format("file%06d", (i * 7919) % rows)
  sizes[i] = string.format("%09d", (i * 104729) % 1000003)
end
collectgarbage()
local startRss, startHeap = resident(), HeapInUse()

local function best(f)
  local t
  for _ = 1, reps do
    local took = f()
    t = t and math.min(t, took) or took
  end
  return t
end

local function timed(f)
  collectgarbage()
  local t0 = Clock()
  f()
  return Clock() - t0
end

local function ratio(label, plugin, layer, target)
  print(string.format("%-34s %10.1f ms %10.1f ms %7.2fx  (target <= %.1fx)", label, plugin * 1e3, layer * 1e3,
                      plugin / layer, target))
end

print(string.format("%-34s %13s %13s %8s", rows .. " rows", "DoMethod", "layer", "ratio"))
-- Inserting into a quiet list (as a script filling a list does), shown once at the end.
local kQuiet = 0x8042D8C7
local insertP = best(function()
  tiko.DoMethod("viaPlugin", "Clear")
  return timed(function()
    tiko.Set("viaPlugin", "Quiet", 1)
    for i = 1, rows do tiko.DoMethod("viaPlugin", "Insert", "Bottom", names[i], sizes[i], "text") end
    tiko.Set("viaPlugin", "Quiet", 0)
  end)
end)
local insertL = best(function()
  robot.Method("direct", kMethodListClear)
  return timed(function()
    robot.Set("direct", kQuiet, 1)
    for i = 1, rows do robot.ListInsert("direct", -3, names[i], sizes[i], "text") end
    robot.Set("direct", kQuiet, 0)
  end)
end)
ratio("insert", insertP, insertL, 1.5)
collectgarbage()
local fullRss, fullHeap = resident(), HeapInUse()

-- Sorting by the size column: both lists start from the same unsorted rows each time.
local sortP = best(function()
  tiko.DoMethod("viaPlugin", "Exchange", 0, rows - 1)
  return timed(function() tiko.DoMethod("viaPlugin", "Sort") end)
end)
local sortL = best(function()
  robot.Method("direct", 0x8042468C, 0, rows - 1)
  return timed(function() robot.Method("direct", kMethodListSort) end)
end)
ratio("sort by a column", sortP, sortL, 1.5)
local first = {tiko.DoMethod("viaPlugin", "GetEntry", 0)}
local last = {tiko.DoMethod("viaPlugin", "GetEntry", rows - 1)}
assert(first[2] <= last[2], "sorted by the size column")

-- Scrolling: every row shown once, a jump per step of a few rows (each jump redraws the list).
local step = 8
local scrollP = best(function()
  return timed(function() for r = 0, rows - 1, step do tiko.DoMethod("viaPlugin", "Jump", r) end end)
end)
local scrollL = best(function()
  return timed(function() for r = 0, rows - 1, step do robot.Method("direct", kMethodListJump, r) end end)
end)
ratio("scroll through", scrollP, scrollL, 1.5)

-- One draw of the whole list: 100,000 rows against 100 (the direct list keeps 100).
robot.Method("direct", kMethodListClear)
for i = 1, 100 do robot.ListInsert("direct", -3, names[i], sizes[i], "text") end
local draws = 200
local drawBig = best(function()
  return timed(function() for _ = 1, draws do robot.Method("viaPlugin", kMethodDraw, kDrawObject) end end)
end) / draws
local drawSmall = best(function()
  return timed(function() for _ = 1, draws do robot.Method("direct", kMethodDraw, kDrawObject) end end)
end) / draws
print(string.format("%-34s %10.3f ms %10.3f ms %7.2fx  (target <= 1.2x)", "one draw: 100,000 rows vs 100",
                    drawBig * 1e3, drawSmall * 1e3, drawBig / drawSmall))
tiko.DoMethod("viaPlugin", "Clear")
robot.Method("direct", kMethodListClear)
collectgarbage()
local mb = function(kb) return kb / 1024 end
print(string.format("held with both lists of %d rows: resident %.1f MB (%.1f MB over the start), heap %.1f MB", rows,
                    mb(fullRss), mb(fullRss - startRss), (fullHeap - startHeap) / 1048576))
print(string.format("after Clear: resident %.1f MB (%.1f MB over the start), heap %.2f MB over the start",
                    mb(resident()), mb(resident() - startRss), (HeapInUse() - startHeap) / 1048576))
tiko.FreeApp()
