-- Lists and trees driven by scripts that misbehave: comparators that answer
-- at random or raise, Edit on the cell being edited, column widths at the
-- end of the number range, and tree uids after their entries went.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local rows = 400
local items = {}
for i = 1, rows do items[i] = string.format("<item>r%04d</item>", (i * 7919) % rows) end

tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Lists">
    <vgroup>
      <listview id="lv" notify="CompareItems;ValueChange;AbortEditing">
        <column title="Name" editable="true">%s</column>
      </listview>
      <listview id="wide"><column title="W" width="2147483647"><item>x</item></column>
        <column title="N" width="-2147483648"><item>y</item></column></listview>
      <treeview id="tv" notify="ValueChange">
        <column title="Subject" editable="true" width="2147483647"/>
        <node id="box" name="Box"><leaf id="a"><item>alpha</item></leaf><leaf id="b"><item>beta</item></leaf></node>
      </treeview>
    </vgroup>
  </window>
</application>]], table.concat(items)))

local function column()
  local all = {}
  for r = 0, tiko.Get("lv", "Entries") - 1 do all[#all + 1] = (tiko.DoMethod("lv", "GetEntry", r)) end
  return all
end
local function sorted(list)
  local copy = {table.unpack(list)}
  table.sort(copy)
  return table.concat(copy, " ")
end
local before = sorted(column())

-- Comparators that answer anything: the sort keeps every row once, whatever the seed.
local answers = {
  function() return math.random(-3, 3) end,
  function() return math.random() < 0.5 and -1e300 or 1e300 end,
  function() return 0 / 0 end,
  function() return "not a number" end,
}
for seed = 1, 5 do
  math.randomseed(seed)
  for i, answer in ipairs(answers) do
    InstallEventHandler{Ferrolin = function(m) if m.attribute == "CompareItems" then return answer() end end}
    tiko.DoMethod("lv", "Sort")
    tiko.DoMethod("lv", "Insert", "Sorted", "new")
    for r, text in ipairs(column()) do
      if text == "new" then tiko.DoMethod("lv", "Remove", r - 1) break end
    end
    T.eq(tiko.Get("lv", "Entries"), rows, "rows kept, seed " .. seed .. " answer " .. i)
    T.eq(sorted(column()), before, "the same rows, seed " .. seed .. " answer " .. i)
  end
end

-- A comparator that raises: one report, and the sort ends there with the rows as they were.
InstallEventHandler{Ferrolin = function(m) if m.attribute == "CompareItems" then return 0 end end}
local order = table.concat(column(), " ")
local calls = 0
InstallEventHandler{Ferrolin = function(m)
  if m.attribute ~= "CompareItems" then return end
  calls = calls + 1
  if calls == 3 then error("no order for " .. m.entry1) end
  return m.entry1 < m.entry2 and -1 or m.entry1 > m.entry2 and 1 or 0
end}
robot.ClearRequests()
tiko.DoMethod("lv", "Sort")
T.eq(calls, 3, "no comparison after the error")
local shown = robot.Requests()
T.eq(#shown, 1, "one report")
T.ok(shown[1].body:find("no order for", 1, true), shown[1].body)
T.eq(table.concat(column(), " "), order, "the rows keep their order")
-- The next sort asks the comparator again.
calls = 0
robot.ClearRequests()
tiko.DoMethod("lv", "Sort")
T.eq(#robot.Requests(), 1, "a new sort, a new report")
InstallEventHandler{Ferrolin = function(m) if m.attribute == "CompareItems" then return m.entry1 < m.entry2 and -1 or 1 end end}
tiko.DoMethod("lv", "Sort")
T.eq(table.concat(column(), " "), before, "a sound comparator sorts")

-- Edit on the row being edited: the open edit ends first (finished, reported at its row), the new one
-- starts from the new text.
local events = {}
InstallEventHandler{Ferrolin = function(m)
  if m.attribute ~= "CompareItems" then events[#events + 1] = m.attribute .. ":" .. tostring(m.row) end
end}
local edits = {
  {"lv", {0, 0}, {0, 0}, "the same cell"},
  {"lv", {1, 0}, {2, 0}, "another row"},
}
for _, case in ipairs(edits) do
  local id, first, second, what = table.unpack(case)
  -- The editor opens with its text selected: End first, so the typing appends.
  tiko.DoMethod(id, "Edit", first[1], first[2])
  robot.Key(id, "end")
  robot.Type(id, "X")
  T.drain()
  tiko.DoMethod(id, "Edit", second[1], second[2])
  robot.Key(id, "end")
  robot.Type(id, "Y")
  robot.Key(id, "return")
  T.drain()
  T.eq(table.concat(events, " "), "ValueChange:" .. first[1] .. " ValueChange:" .. second[1], what .. ": two ends")
  events = {}
end
T.eq((tiko.DoMethod("lv", "GetEntry", 0)), "r0000XY", "the same cell: both edits kept")
T.eq((tiko.DoMethod("lv", "GetEntry", 1)) .. " " .. (tiko.DoMethod("lv", "GetEntry", 2)), "r0001X r0002Y",
     "another row: each edit in its own row")

-- The same for a tree's leaf.
tiko.DoMethod("a", "Edit", 0)
robot.Key("tv", "end")
robot.Type("tv", "1")
T.drain()
tiko.DoMethod("a", "Edit", 0)
robot.Key("tv", "end")
robot.Type("tv", "2")
robot.Key("tv", "return")
T.drain()
T.eq(tiko.DoMethod("a", "GetItem", 0), "alpha12", "a leaf edited twice keeps both edits")

-- Columns as wide as the number range: laid out and drawn, the lists still answer.
T.settle()
T.eq((tiko.DoMethod("wide", "GetEntry", 0)), "x", "the wide list reads back")
robot.Row("wide", 0, 0)
T.drain()
T.eq(tiko.Get("wide", "Active"), 0, "a click on its row reaches it")

-- Tree uids: a removed entry's uid names no entry inserted after it; a live one names its entry.
local uid = tiko.Get("b", "UID")
T.eq(select(2, tiko.DoMethod("tv", "GetEntry", uid, "Parent")).id, "box", "a live uid")
tiko.DoMethod("tv", "Remove", "b")
for i = 1, 20 do tiko.DoMethod("tv", "InsertLeaf", "n" .. i, "box", "Tail", -1, "new " .. i) end
local found, t = tiko.DoMethod("tv", "GetEntry", uid, "Parent")
T.eq(found .. " " .. tostring(next(t)), "0 nil", "a stale uid finds nothing")
for i = 1, 20 do T.ok(tiko.Get("n" .. i, "UID") ~= uid, "leaf " .. i .. " has a uid of its own") end
T.eq(select(2, tiko.DoMethod("tv", "GetEntry", tiko.Get("n20", "UID"), "Previous")).id, "n19", "a new uid works")

tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
