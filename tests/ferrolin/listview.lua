-- The Listview as a script and a person use it: every row method with its
-- results and its range errors, check box cells, inline editing, title clicks,
-- file drops, sorting, hidden and aligned columns, items found by id, and a
-- picture of a four-column list.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA") or "/tmp"

local brush = 7
CreateBrush(brush, 12, 12, 0xFF3060C0)

local COLUMN = "Specified column index is out of range!"
local ENTRY = "Specified entry index is out of range!"

local events = {}
InstallEventHandler{Ferrolin = function(m) events[#events + 1] = m end}
local function took()
  T.drain()
  local got = events
  events = {}
  return got
end
local function describe(list)
  local parts = {}
  for _, m in ipairs(list) do
    parts[#parts + 1] = m.attribute .. ":" .. tostring(m.row) .. "/" .. tostring(m.column) .. "=" ..
      (type(m.triggervalue) == "table" and "table" or tostring(m.triggervalue))
  end
  return table.concat(parts, " ")
end

tiko.CreateApp([[
<application id="app">
  <window id="main" title="Files">
    <vgroup>
      <listview id="files" vrules="true" multiselect="true" notify="ValueChange;AbortEditing;TitleClick;DoubleClick">
        <column title="Name" icon="true" editable="true">
          <item id="first" icon="7">alpha</item><item>delta</item><item>charlie</item>
        </column>
        <column title="Done" checkbox="true"><item>TRUE</item><item>1</item><item>off</item></column>
        <column title="Size" align="right" width="60"><item>10</item><item>200</item><item>3</item></column>
        <column hide="true"><item>x</item><item>y</item><item>z</item></column>
      </listview>
      <listview id="plain"><column><item>b</item><item>c</item><item>a</item></column></listview>
      <listview id="three"><column/><column/><column/></listview>
      <listview id="cols"><column id="c0"/><column id="c1" hide="true"/></listview>
    </vgroup>
  </window>
</application>]])
took()

-- Rows and their texts.
T.eq(table.concat({tiko.DoMethod("files", "GetEntry", 0)}, "|"), "alpha|TRUE|10|x", "an icon cell reads plain")
T.eq(table.concat({tiko.DoMethod("three", "GetEntry", "Active")}, "|"), "||", "no active row: empty texts")
T.eq(select("#", tiko.DoMethod("three", "GetEntry", "Active")), 3, "one text per column")
T.eq(table.concat({tiko.DoMethod("files", "GetEntry", 9)}, "|"), "|||", "no such row: empty texts")
tiko.DoMethod("files", "Insert", "Bottom", brush, "echo", "on", "5", "w")
T.eq(tiko.Get("files", "Entries"), 4, "Insert adds a row")
T.eq(table.concat({tiko.DoMethod("files", "GetEntry", 3)}, "|"), "echo|on|5|w", "the icon column read its brush first")
tiko.DoMethod("files", "Insert", "Top", -1, "zulu", "off", "1", "v")
T.eq((tiko.DoMethod("files", "GetEntry", 0)), "zulu", "Insert at Top")
tiko.DoMethod("files", "Insert", 2, -1, "bravo", "off", "2", "u")
T.eq((tiko.DoMethod("files", "GetEntry", 2)), "bravo", "Insert at a row")
tiko.Set("files", "Active", 1)
tiko.DoMethod("files", "Insert", "Active", -1, "golf", "off", "7", "t")
T.eq((tiko.DoMethod("files", "GetEntry", 1)), "golf", "Insert at the active row")

-- A list without a Sortable column sorts by column 0, as plain text without CompareItems; a
-- sorted insertion into the unsorted list sorts it first.
tiko.DoMethod("files", "Insert", "Sorted", -1, "foxtrot", "off", "6", "s")
local names = {}
for r = 0, tiko.Get("files", "Entries") - 1 do names[#names + 1] = (tiko.DoMethod("files", "GetEntry", r)) end
T.eq(table.concat(names, " "), "alpha bravo charlie delta echo foxtrot golf zulu", "Sorted sorted the whole list")
tiko.DoMethod("plain", "Sort")
T.eq((tiko.DoMethod("plain", "GetEntry", 0)) .. (tiko.DoMethod("plain", "GetEntry", 2)), "ac", "plain text order")

-- States and disabled cells, with their range checks (the row first).
local bad = {
  {{"SetState", 0, 4, 1}, COLUMN}, {{"SetState", 99, 1, 1}, ENTRY}, {{"SetState", 99, 4, 1}, ENTRY},
  {{"GetState", 0, -1}, COLUMN}, {{"GetState", -5, 0}, ENTRY},
  {{"SetDisabled", 0, 4, 1}, COLUMN}, {{"SetDisabled", 99, 0, 1}, ENTRY},
  {{"GetDisabled", 0, 7}, COLUMN}, {{"GetDisabled", 99, 7}, ENTRY},
  {{"Rename", 99, -1, "a", "b", "c", "d"}, ENTRY},
}
for _, case in ipairs(bad) do T.fails(case[2], tiko.DoMethod, "files", table.unpack(case[1])) end
T.fails(ENTRY, tiko.DoMethod, "three", "Rename", "Active", "a", "b", "c")
T.fails(ENTRY, tiko.DoMethod, "three", "GetState", "Active", 0)
T.eq(tiko.DoMethod("files", "GetState", 0, 1), 1, "TRUE in capitals is checked")
T.eq(tiko.DoMethod("files", "GetState", 3, 1), 1, "1 is checked")
tiko.DoMethod("files", "SetState", 3, 1, 0)
T.eq(select(2, tiko.DoMethod("files", "GetEntry", 3)), "Off", "SetState writes Off")
tiko.DoMethod("files", "SetState", 3, 2, 1)
T.eq(select(3, tiko.DoMethod("files", "GetEntry", 3)), "On", "any column takes a state")
tiko.DoMethod("files", "SetDisabled", 2, 0, 1)
T.eq(tiko.DoMethod("files", "GetDisabled", 2, 0), 1, "disabled")
tiko.DoMethod("files", "Rename", 2, 7, "charly", "off", "3", "z")
T.eq(tiko.DoMethod("files", "GetDisabled", 2, 0), 1, "Rename keeps the disabled cell")
T.eq((tiko.DoMethod("files", "GetEntry", 2)), "charly", "Rename replaced the cells")
T.eq(tiko.DoMethod("files", "GetDisabled", 2, 1), 0, "other cells stay enabled")
T.eq(#took(), 0, "SetState sends no event")

-- Check boxes: a click on a check box cell toggles it (a true value in capitals gives Off, then On);
-- a second click in the same column toggles again; a disabled cell is silent.
robot.Row("files", 0, 1)
robot.Row("files", 0, 1)
-- (Two clicks in quick succession are a double click too; a check box column is not editable.)
T.eq(describe(took()), "ValueChange:0/1=0 ValueChange:0/1=1 DoubleClick:nil/nil=0", "two toggles of the same cell")
T.eq(select(2, tiko.DoMethod("files", "GetEntry", 0)), "On", "checked again")
tiko.DoMethod("files", "SetDisabled", 1, 1, 1)
robot.Clock(1000) -- later than a double click
robot.Row("files", 1, 1)
T.eq(describe(took()), "", "a disabled cell does not toggle")
T.eq(select(2, tiko.DoMethod("files", "GetEntry", 1)), "off", "unchanged")
robot.Clock(1000)
robot.Row("files", 1, 0)
robot.Key("files", "space")
T.eq(describe(took()), "", "Space on a disabled check box is silent too")
tiko.DoMethod("files", "SetDisabled", 1, 1, 0)
robot.Key("files", "space")
T.eq(describe(took()), "ValueChange:1/1=1", "Space toggles the active row's check box")
robot.Row("files", 4, 2)
T.eq(describe(took()), "", "a click on a plain cell changes nothing")

-- Inline editing: a double click on an editable cell opens the editor with its text
-- selected, so typing replaces it; typing and Return finish (the icon stays in front),
-- Escape cancels, a click elsewhere finishes.
robot.Row("files", 0, 0, 1)
T.drain()
T.eq(tiko.Get("files", "Active"), 0, "the double-clicked row is active")
robot.Key("files", "backspace")
robot.Type("files", "pha!")
robot.Key("files", "return")
local got = took()
T.eq(describe(got), "DoubleClick:nil/nil=0 ValueChange:0/0=pha!", "edit finished: Backspace took the selected text")
T.eq((tiko.DoMethod("files", "GetEntry", 0)), "pha!", "the cell holds the new text")
tiko.DoMethod("files", "Edit", 4, 0)
robot.Type("files", "zzz")
robot.Key("files", "escape")
T.eq(describe(took()), "AbortEditing:4/0=echo", "edit aborted")
T.eq((tiko.DoMethod("files", "GetEntry", 4)), "echo", "unchanged after Escape")
tiko.DoMethod("files", "Edit", 5, 0)
robot.Type("files", "2")
robot.Row("files", 7, 2)
T.eq(describe(took()), "ValueChange:5/0=2", "a click elsewhere finishes the edit")
tiko.DoMethod("files", "Edit", 5, 2)
T.eq(describe(took()), "", "a column that is not editable opens no editor")
tiko.Set("files", "Active", 6)
robot.Key("files", "return")
robot.Type("files", "X")
robot.Key("files", "return")
T.eq(describe(took()), "ValueChange:6/0=X", "Return edits the active row's editable column")

-- StartEditing asks the script; a false answer refuses.
tiko.Notify("files", "StartEditing", 1)
local asked
InstallEventHandler{Ferrolin = function(m)
  if m.attribute == "StartEditing" then asked = m.row .. "/" .. m.column return 0 end
  events[#events + 1] = m
end}
tiko.DoMethod("files", "Edit", 3, 0)
robot.Type("files", "no")
robot.Key("files", "return")
T.eq(asked, "3/0", "the script was asked with the row and the column")
T.eq((tiko.DoMethod("files", "GetEntry", 3)), "delta", "refused: no editor")
T.eq(describe(took()), "", "no event")
tiko.Notify("files", "StartEditing", 0)
InstallEventHandler{Ferrolin = function(m) events[#events + 1] = m end}

-- Title clicks report the column; the activation never reaches the script.
robot.Row("files", -1, 2)
T.eq(describe(took()), "TitleClick:nil/nil=2", "a click on the third title")
robot.Row("plain", 1, 0, 1)
T.eq(describe(took()), "", "a list without notifications is silent")

-- Multi-selection: a click, Shift and Ctrl.
robot.Row("files", 1, 2)
robot.Row("files", 3, 2, 0, "shift")
robot.Row("files", 6, 2, 0, "ctrl")
T.drain()
T.eq(table.concat(tiko.DoMethod("files", "GetSelection"), " ", 0), "1 2 3 6", "selected rows")
robot.Row("files", 2, 2, 0, "ctrl")
T.drain()
local selection = tiko.DoMethod("files", "GetSelection")
T.eq(selection[0] .. selection[1] .. selection[2], "136", "Ctrl unmarks")
took()

-- Remove, Exchange, Move, Jump, Clear go to the list.
tiko.DoMethod("files", "Exchange", 0, 1)
T.eq((tiko.DoMethod("files", "GetEntry", 0)), "bravo", "Exchange")
tiko.DoMethod("files", "Move", 0, "Bottom")
T.eq((tiko.DoMethod("files", "GetEntry", "7")), "bravo", "Move")
tiko.DoMethod("files", "Remove", "Last")
T.eq(tiko.Get("files", "Entries"), 7, "Remove")
tiko.DoMethod("files", "Jump", "Bottom")

-- Columns: Hide reads the format back; a hidden column can be shown and hidden again.
T.eq(tiko.Get("c1", "Hide"), 1, "HIDDEN reads back as hidden")
T.eq(tiko.Get("c0", "Hide"), 0, "a plain column is shown")
tiko.Set("c0", "Hide", 1)
T.eq(tiko.Get("c0", "Hide"), 1, "hidden at run time")

-- Any number of columns: forty, each shown and read back.
local wide = {}
for c = 1, 40 do wide[#wide + 1] = string.format('<column title="C%d"><item>v%d</item></column>', c, c) end
tiko.CreateObject('<window id="wide" title="Wide" width="900"><vgroup><listview id="many">' .. table.concat(wide) ..
                  '</listview></vgroup></window>')
tiko.DoMethod("app", "AddWindow", "wide")
tiko.Set("wide", "Open", 1)
local cells = {tiko.DoMethod("many", "GetEntry", 0)}
T.eq(#cells .. " " .. cells[40], "40 v40", "forty cells")
tiko.DoMethod("many", "SetState", 0, 39, 1)
T.eq(tiko.DoMethod("many", "GetState", 0, 39), 1, "the last column takes a state")
tiko.DoMethod("many", "SetDisabled", 0, 35, 1)
T.eq(tiko.DoMethod("many", "GetDisabled", 0, 35), 0, "a column from 32 on cannot be disabled")
T.eq(robot.Screenshot(data .. "/listview_wide.png", "wide"), 1, "forty columns drawn")

-- Items with an id are objects of class Item.
T.eq(tiko.HaveObject("first"), 1, "the item is found by its id")
T.eq(tiko.Get("first", "class"), "Item", "its class")

-- Drops: DropTarget on at run time; two files give their names at 0 and 1, with x and y.
tiko.Notify("files", "DropFile", 1)
robot.Drop("files", 3, 4, {"/tmp/a.txt", "/tmp/b.txt"})
T.eq(describe(took()), "", "not a drop target yet")
tiko.Set("files", "DropTarget", 1)
T.eq(tiko.Get("files", "DropTarget"), 1, "DropTarget reads back")
robot.Drop("files", 3, 4, {"/tmp/a.txt", "/tmp/b.txt"})
got = took()
T.eq(#got, 1, "one drop event")
T.eq(got[1].triggervalue[0] .. " " .. got[1].triggervalue[1], "/tmp/a.txt /tmp/b.txt", "the names at 0 and 1")
T.eq(got[1].x .. "," .. got[1].y, "3,4", "the place")
tiko.Set("files", "DropTarget", 0)
robot.Drop("files", 3, 4, {"/tmp/c.txt"})
T.eq(describe(took()), "", "no longer a drop target")

tiko.FreeApp()

-- An open edit follows its row when rows move, come or go around it (the edited row removed
-- cancels it); a press on the title row finishes it as any press elsewhere does. The active row
-- and the marked rows of a multi-selection list follow their entries when rows are exchanged or
-- moved.
tiko.CreateApp([[
<application>
  <window id="edits" title="Edits">
    <vgroup>
      <listview id="ed" notify="ValueChange;AbortEditing;TitleClick">
        <column title="Name" editable="true"/>
      </listview>
      <listview id="order" multiselect="true" notify="DoubleClick"><column title="Name"/></listview>
    </vgroup>
  </window>
</application>]])
took()
local function fill(list, ...)
  tiko.DoMethod(list, "Clear")
  for _, text in ipairs({...}) do tiko.DoMethod(list, "Insert", "Bottom", text) end
end
local follows = {
  -- rows, edited row, change, event, the rows afterwards
  {{"a", "b", "c", "d", "e"}, 2, {"Exchange", 2, 4}, "ValueChange:4/0=c!", "a b e d c!"},
  {{"a", "b", "c", "d", "e"}, 2, {"Exchange", 0, 2}, "ValueChange:0/0=c!", "c! b a d e"},
  {{"a", "b", "c", "d", "e"}, 2, {"Move", 2, "Top"}, "ValueChange:0/0=c!", "c! a b d e"},
  {{"a", "b", "c", "d", "e"}, 2, {"Move", 0, 3}, "ValueChange:1/0=c!", "b c! d a e"},
  {{"a", "b", "c", "d", "e"}, 2, {"Move", 4, 1}, "ValueChange:3/0=c!", "a e b c! d"},
  {{"a", "b", "c", "d", "e"}, 2, {"Move", 3, 4}, "ValueChange:2/0=c!", "a b c! e d"},
  {{"e", "c", "d", "b", "a"}, 1, {"Sort"}, "ValueChange:2/0=c!", "a b c! d e"},
  {{"a", "b", "c"}, 2, {"Insert", "Top", "z"}, "ValueChange:3/0=c!", "z a b c!"},
  {{"a", "b", "c"}, 1, {"Insert", "Bottom", "z"}, "ValueChange:1/0=b!", "a b! c z"},
  {{"a", "b", "c"}, 2, {"Remove", 0}, "ValueChange:1/0=c!", "b c!"},
  {{"a", "b", "c"}, 1, {"Remove", "Last"}, "ValueChange:1/0=b!", "a b!"},
}
local function rows(list)
  local all = {}
  for r = 0, tiko.Get(list, "Entries") - 1 do all[#all + 1] = (tiko.DoMethod(list, "GetEntry", r)) end
  return table.concat(all, " ")
end
for _, case in ipairs(follows) do
  fill("ed", table.unpack(case[1]))
  tiko.DoMethod("ed", "Edit", case[2], 0)
  tiko.DoMethod("ed", table.unpack(case[3]))
  robot.Key("ed", "end") -- the editor opens with its text selected: "!" goes after it
  robot.Type("ed", "!")
  robot.Key("ed", "return")
  local what = table.concat(case[3], " ")
  T.eq(describe(took()), case[4], what .. ": the edit followed its row")
  T.eq(rows("ed"), case[5], what .. ": the rows")
end
-- Each case starts from the rows a b c d e, with c active and b and d marked.
local keeps = {
  -- change, the rows afterwards, the active row, the marked rows
  {{"Exchange", 2, 4}, "a b e d c", 4, "1 3"},
  {{"Exchange", 0, 4}, "e b c d a", 2, "1 3"},
  {{"Exchange", 0, 1}, "b a c d e", 2, "0 3"},
  {{"Exchange", "Active", "Previous"}, "a c b d e", 1, "2 3"},
  {{"Move", 2, "Top"}, "c a b d e", 0, "2 3"},
  {{"Move", 2, "Bottom"}, "a b d e c", 4, "1 2"},
  {{"Move", "Active", "Next"}, "a b d c e", 3, "1 2"},
  {{"Move", 0, 4}, "b c d e a", 1, "0 2"},
  {{"Move", 4, 0}, "e a b c d", 3, "2 4"},
  {{"Move", 3, 4}, "a b c e d", 2, "1 4"},
}
for _, case in ipairs(keeps) do
  fill("order", "a", "b", "c", "d", "e")
  tiko.Set("order", "Active", 2)
  tiko.DoMethod("order", "Select", 1, "On")
  tiko.DoMethod("order", "Select", 3, "On")
  tiko.DoMethod("order", table.unpack(case[1]))
  local what = table.concat(case[1], " ")
  T.eq(rows("order"), case[2], what .. ": the rows")
  T.eq(tiko.Get("order", "Active") .. " " .. (tiko.DoMethod("order", "GetEntry", "Active")), case[3] .. " c",
    what .. ": the active row stays on c")
  T.eq(table.concat(tiko.DoMethod("order", "GetSelection"), " ", 0), case[4], what .. ": the marks stay on b and d")
end
took()
-- The anchor of a Shift-click follows its entry too: a click, a change of the rows by the script,
-- then a Shift-click marks from the clicked entry. Its entry removed, Shift-click is a plain click
-- (without marked rows the active row is the selection).
local function selectedTexts(list)
  local texts, selection = {}, tiko.DoMethod(list, "GetSelection")
  for i = 0, #selection do texts[#texts + 1] = (tiko.DoMethod(list, "GetEntry", selection[i])) end
  return table.concat(texts, " ")
end
local anchors = {
  -- rows, clicked row, change, Shift-clicked row, the marked entries
  {{"a", "b", "c", "d", "e"}, 1, {"Exchange", 1, 3}, 4, "b e"},
  {{"a", "b", "c", "d", "e"}, 3, {"Exchange", 1, 3}, 4, "d c b e"},
  {{"a", "b", "c", "d", "e"}, 1, {"Move", 1, "Bottom"}, 2, "d e b"},
  {{"a", "b", "c", "d", "e"}, 3, {"Move", 4, 0}, 0, "e a b c d"},
  {{"e", "d", "c", "b", "a"}, 3, {"Sort"}, 3, "b c d"},
  {{"a", "b", "c", "d", "e"}, 2, {"Insert", "Top", "z"}, 5, "c d e"},
  {{"a", "b", "c", "d", "e"}, 2, {"Insert", 1, "z"}, 0, "a z b c"},
  {{"a", "b", "c", "d", "e"}, 2, {"Insert", "Bottom", "z"}, 0, "a b c"},
  {{"a", "b", "c", "d", "e"}, 2, {"Remove", 0}, 3, "c d e"},
  {{"a", "b", "c", "d", "e"}, 2, {"Remove", 2}, 3, "e"},
  {{"a", "b", "c", "d", "e"}, 2, {"Remove", 4}, 0, "a b c"},
}
-- A click on the case's rows, its change, then at once a click (with `qualifier`) on its second row.
local function clickChangeClick(case, qualifier)
  fill("order", table.unpack(case[1]))
  robot.Clock(1000)
  robot.Row("order", case[2], 0)
  T.drain() -- the click is taken before the script changes the rows
  tiko.DoMethod("order", table.unpack(case[3]))
  if qualifier then robot.Row("order", case[4], 0, 0, qualifier) else robot.Row("order", case[4], 0) end
  return took()
end
for _, case in ipairs(anchors) do
  clickChangeClick(case, "shift")
  T.eq(selectedTexts("order"), case[5], table.concat(case[3], " ") .. ": marked from the clicked entry")
end
took()
-- So does the last clicked row: a second click at once is a double click only on the same entry,
-- wherever the change put it; on another entry moved under the pointer, or after the clicked entry
-- was removed, it is not.
local seconds = {
  -- rows, clicked row, change, row clicked again at once, the events
  {{"a", "b", "c", "d", "e"}, 1, {"Exchange", 1, 3}, 1, ""},
  {{"a", "b", "c", "d", "e"}, 1, {"Exchange", 1, 3}, 3, "DoubleClick"},
  {{"a", "b", "c", "d", "e"}, 1, {"Move", 0, 4}, 1, ""},
  {{"a", "b", "c", "d", "e"}, 1, {"Move", 1, "Top"}, 0, "DoubleClick"},
  {{"e", "d", "c", "b", "a"}, 3, {"Sort"}, 3, ""},
  {{"e", "d", "c", "b", "a"}, 3, {"Sort"}, 1, "DoubleClick"},
  {{"a", "b", "c", "d", "e"}, 1, {"Insert", "Top", "z"}, 1, ""},
  {{"a", "b", "c", "d", "e"}, 1, {"Insert", "Bottom", "z"}, 1, "DoubleClick"},
  {{"a", "b", "c", "d", "e"}, 1, {"Remove", 0}, 1, ""},
  {{"a", "b", "c", "d", "e"}, 1, {"Remove", 1}, 1, ""},
}
for _, case in ipairs(seconds) do
  local names = {}
  for _, m in ipairs(clickChangeClick(case)) do names[#names + 1] = m.attribute end
  T.eq(table.concat(names, " "), case[5], table.concat(case[3], " ") .. ", then a click on row " .. case[4])
end
fill("ed", "a", "b", "c")
tiko.DoMethod("ed", "Edit", 1, 0)
robot.Type("ed", "!")
tiko.DoMethod("ed", "Remove", 1)
-- (The event's value is read when the script gets it: the row is gone by then.)
T.eq(describe(took()):match("^[^=]*"), "AbortEditing:1/0", "removing the edited row cancels the edit")
T.eq(tiko.Get("ed", "Entries") .. " " .. rows("ed"), "2 a c", "the row is gone")
robot.Key("ed", "escape")
T.eq(describe(took()), "", "no editor is left open")
tiko.DoMethod("ed", "Edit", 1, 0)
robot.Type("ed", "!")
robot.Row("ed", -1, 0)
T.eq(describe(took()), "ValueChange:1/0=! TitleClick:nil/nil=0", "a title click finishes the edit")
robot.Key("ed", "escape")
T.eq(describe(took()), "", "the editor is closed")
tiko.FreeApp()

-- A picture: four columns with an icon, check boxes, a right-aligned column, a hidden one and rules,
-- sorted by the sortable size column through the script's comparison (numbers, not texts).
tiko.CreateApp([[
<application>
  <window id="shot" title="Downloads" width="380" height="230">
    <vgroup>
      <listview id="dl" vrules="true" notify="CompareItems">
        <column title="File" icon="true"/>
        <column title="Keep" checkbox="true"/>
        <column title="Size (KB)" align="right" sortable="true" width="90"/>
        <column title="Path" hide="true"/>
      </listview>
    </vgroup>
  </window>
</application>]])
InstallEventHandler{Ferrolin = function(m)
  if m.attribute == "CompareItems" then return tonumber(m.entry1) - tonumber(m.entry2) end
end}
local rows = {
  {"report.pdf", "on", "1200"}, {"photo.jpg", "off", "840"}, {"notes.txt", "on", "3"},
  {"song.ogg", "off", "4100"}, {"archive.zip", "on", "15000"}, {"readme.md", "off", "12"},
}
for _, r in ipairs(rows) do tiko.DoMethod("dl", "Insert", "Bottom", brush, r[1], r[2], r[3], "/home/" .. r[1]) end
tiko.DoMethod("dl", "Sort")
local sizes = {}
for r = 0, 5 do sizes[#sizes + 1] = select(3, tiko.DoMethod("dl", "GetEntry", r)) end
T.eq(table.concat(sizes, " "), "3 12 840 1200 4100 15000", "sorted by the sortable column through the script")
tiko.DoMethod("dl", "SetDisabled", 2, 1, 1)
tiko.DoMethod("dl", "SetDisabled", 3, 1, 1)
tiko.Set("dl", "Active", 1)
T.eq(robot.Screenshot(data .. "/listview_columns.png", "shot"), 1, "the list's picture")
-- A disabled check box cell draws its picture faint: the darkest pixel of its box is lighter than an
-- enabled one's. Inside the list's frame (4 px) the three shown columns share the width; rows follow
-- the title line (17 px) every 16 px.
local left, top, width = robot.Box("dl", "inner")
local share = (width - 8) // 3
local function darkest(row) return T.darkest("shot", left + 4 + share + 1, top + 4 + 17 + row * 16 + 1, 24, 14) end
local ticked, faintTicked, empty, faintEmpty = darkest(0), darkest(3), darkest(4), darkest(2)
T.ok(ticked < faintTicked and empty < faintEmpty, "disabled check boxes are faint")
T.ok(faintTicked < 600 and faintEmpty < 600, "but still drawn")
tiko.FreeApp()
