-- tiko.DoMethod: methods found through the class tables, arguments of every kind the
-- widgets built today take (with their bad values), result cells, attach and detach,
-- the item methods of Choice and Combobox, and group insertion on an old toolkit.
local T = dofile(os.getenv("KS_TESTLIB"))
-- Without the require flag DoMethod fails before anything else.
LoadPlugin("ferrolin")
T.fails("You need to @REQUIRE this plugin before you can call its functions!", tiko.DoMethod, "a", "b")
Require("ferrolin")
Require("robot")

local brush = 5
CreateBrush(brush, 8, 8, 0xFF20A040)

local description = [[
<application id="app">
  <menubar id="bar"><menu title="File"><item id="quit">Quit</item></menu></menubar>
  <window id="main" title="Methods" menubar="bar">
    <vgroup id="root">
      <hgroup id="row"><button id="b1">One</button><button id="b2">Two</button></hgroup>
      <choice id="ch"><item>Red</item><item>Green</item><item>Blue</item></choice>
      <choice id="none"></choice>
      <combobox id="cb"><item>Front door</item><item>Back door</item></combobox>
      <textentry id="te">Hello</textentry>
      <listview id="lv">
        <column icon="true"><item>a</item><item>b</item><item>c</item></column>
        <column><item>1</item><item>2</item><item>3</item></column>
        <column><item>x</item><item>y</item><item>z</item></column>
      </listview>
    </vgroup>
  </window>
  <dialog id="dlg" title="Dialog"><vgroup><text>Modal</text></vgroup></dialog>
</application>]]
tiko.CreateApp(description)

-- Failures of the call itself and of each argument kind, with their messages.
local failures = {
  {{"ghost", "Clear"}, 'Cannot find TIKO object "ghost"!'},
  {{"ch", "Explode"}, 'Method "Explode" not recognized for this class!'},
  {{"root", "Redraw"}, 'Method "Redraw" not recognized for this class!'},  -- groups have no generic methods
  {{"ch", "Insert", "Sideways", "x"}, 'Unknown value "Sideways" for this tag!'},
  {{"ch", "GetEntry", "Bottom"}, 'Unknown value "Bottom" for this tag!'},  -- GetEntry knows only Active
  {{"lv", "Select", "Everything", "On"}, 'Unknown value "Everything" for this tag!'},
  {{"lv", "Select", 0, "Maybe"}, 'Unknown value "Maybe" for this tag!'},
  {{"row", "Append", "ghost"}, 'Cannot find TIKO object "ghost"!'},
  {{"row", "Insert", "b1", "ghost"}, 'Cannot find TIKO object "ghost"!'},
  {{"dlg", "ShowModal", 5}, "Function expected in parameter 3!"},
  {{"dlg", "ShowModal", "f"}, "Function expected in parameter 3!"},
  {{"dlg", "ShowModal", function() end, nil}, "Value expected in parameter 4!"},
  -- an icon column reads a brush number before its text: four arguments after the position
  {{"lv", "Insert", "Bottom", 99, "d", "4", "w"}, "Error obtaining graphics data from brush 99!"},
  {{"lv", "Insert", "Bottom", "d", "4", "w"}, "Error obtaining graphics data from brush 0!"},
  {{"lv", "Insert", "Bottom", -1, "d", "4", "w\27A[x"}, "Unknown escape code!"},
}
for i, case in ipairs(failures) do
  T.fails(case[2], tiko.DoMethod, table.unpack(case[1], 1, #case[1] + 1))
  T.eq(HeldMemory() > 0, true, "case " .. i .. " leaves the application")
end
-- A failing call keeps nothing it allocated: the same failure many times holds no more
-- (the first use of the brush puts its image into the application's image cache).
pcall(tiko.DoMethod, "lv", "Insert", "Bottom", brush, "d", "4", "w\27A[x")
local held = HeldMemory()
for _ = 1, 20 do
  pcall(tiko.DoMethod, "lv", "Insert", "Bottom", brush, "d", "4", "w\27A[x")
  pcall(tiko.DoMethod, "dlg", "ShowModal", function() end, nil)
end
T.eq(HeldMemory(), held, "failed calls free their entry texts and references")

-- Calls that succeed: what they push, and what the argument kinds reach.
tiko.DoMethod("lv", "Insert", "Bottom", brush, "d", "4", "w")
tiko.DoMethod("lv", "Insert", "Bottom", -1, "e")        -- missing texts read as empty texts
tiko.DoMethod("dlg", "ShowModal", function() return 0, 1 end) -- optional value
tiko.DoMethod("dlg", "ShowModal", function() return 0, 1 end, {1, 2}) -- any type, released after the call
T.fails('Dialog "dlg" is not running modally!', tiko.DoMethod, "dlg", "EndModal", 1)
-- The two new rows are the list's (host memory); without them nothing is left over.
tiko.DoMethod("lv", "Remove", "Last")
tiko.DoMethod("lv", "Remove", "Last")
T.eq(HeldMemory(), held, "successful calls keep nothing either")
T.eq(select("#", tiko.DoMethod("b1", "Redraw")), 0, "the generic table serves widgets; no results")
T.eq(select("#", tiko.DoMethod("lv", "Jump", "Top", "extra")), 0, "methods without results push nothing")

-- Result cells: Select with Ask reports the state through the second cell.
local selects = {
  {{1, "On"}, {1, "Ask"}, 1},
  {{1, "Off"}, {1, "Ask"}, 0},
  {{"2", "Toggle"}, {2, "Ask"}, 1},   -- a numeric string is a number
  {{2, 2}, {"2", 3}, 0},              -- numbers for names: Toggle, Ask
}
for i, case in ipairs(selects) do
  tiko.DoMethod("lv", "Select", case[1][1], case[1][2])
  local results = table.pack(tiko.DoMethod("lv", "Select", case[2][1], case[2][2]))
  T.eq(results.n, 1, "Select " .. i .. " pushes its result cell")
  T.eq(results[1], case[3], "Select " .. i .. " state")
end

-- Text arguments reach the toolkit in the system character set; texts come back in UTF-8.
tiko.DoMethod("te", "Insert", " wörld")
T.eq(tiko.Get("te", "Text"), "Hello wörld", "a text argument with a constant position")

-- Choice: the placeholder, insertion, removal with the active entry, renaming, clearing.
local choice = {
  {"none", {"GetEntry", 0}, "     "},
  {"none", {"GetEntry", 1}, ""},
  {"none", {"Insert", "Bottom", "Größe"}, nil},
  {"none", {"GetEntry", 0}, "Größe"},
  {"none", {"GetEntry", 1}, ""},
  {"none", {"Insert", "Top", "Zero"}, nil},
  {"none", {"Insert", 99, "Last"}, nil},
  {"none", {"Insert", 1, "Between"}, nil},
  {"none", {"GetEntry", 1}, "Between"},
  {"none", {"GetEntry", 3}, "Last"},
  {"none", {"Remove", "Last"}, nil},
  {"none", {"GetEntry", 3}, ""},
  {"none", {"Remove", 7}, nil},           -- beyond the end: nothing
  {"none", {"GetEntry", 2}, "Größe"},
  {"none", {"Rename", 0, "Nil"}, nil},
  {"none", {"GetEntry"}, "Nil"},          -- a missing index reads as 0
  {"none", {"Rename", 9, "Far"}, nil},
  {"none", {"Clear"}, nil},
  {"none", {"GetEntry", 0}, "     "},
  {"none", {"Remove", "First"}, nil},     -- the placeholder is never removed
  {"none", {"GetEntry", 0}, "     "},
  {"none", {"Clear"}, nil},               -- the placeholder alone is left alone
  {"none", {"Insert", "Active", "Only"}, nil},
  {"none", {"GetEntry", "Active"}, "Only"},
  {"none", {"Remove", "Active"}, nil},
  {"none", {"GetEntry", 0}, "     "},
}
for i, case in ipairs(choice) do
  local results = table.pack(tiko.DoMethod(case[1], table.unpack(case[2])))
  if case[3] then
    T.eq(results.n, 1, "choice step " .. i .. " pushes one text")
    T.eq(results[1], case[3], "choice step " .. i)
  else
    T.eq(results.n, 0, "choice step " .. i .. " pushes nothing")
  end
end
tiko.Set("ch", "Active", 2)
tiko.DoMethod("ch", "Remove", "Active")
T.eq(tiko.Get("ch", "Active"), 1, "removing the active entry 2 makes entry 1 active")
T.eq(tiko.DoMethod("ch", "GetEntry", "Active"), "Green", "the active entry")
tiko.DoMethod("ch", "Remove", 0)
T.eq(tiko.Get("ch", "Active"), 0, "removing an entry before the active one moves it back")
tiko.DoMethod("ch", "Remove", 0)
T.eq(tiko.Get("ch", "Active"), 0, "and never below 0")
T.eq(tiko.DoMethod("ch", "GetEntry", 0), "     ", "the last entry gone, the placeholder is back")

-- Choice changes need the toolkit's fourth generation; reading does not.
tiko.DoMethod("ch", "Insert", "Top", "Kept")
robot.SetVersion(20, 5500)
for _, call in ipairs({{"Insert", "Top", "New"}, {"Rename", 0, "Other"}, {"Remove", 0}, {"Clear"}}) do
  tiko.DoMethod("ch", table.unpack(call))
  T.eq(tiko.DoMethod("ch", "GetEntry", 0), "Kept", call[1] .. " changes nothing on an older toolkit")
end
robot.SetVersion(21, 1)

-- Combobox: the items of its pop-up list; the field follows a renamed or removed item.
local combo = {
  {{"GetEntry", 1}, "Back door"},
  {{"GetEntry", 2}, ""},
  {{"GetEntry", -1}, ""},
  {{"Insert", "Top", "Gate"}, nil},
  {{"Insert", "Bottom", "Window"}, nil},
  {{"GetEntry", 0}, "Gate"},
  {{"GetEntry", 3}, "Window"},
  {{"Rename", 1, "Porch"}, nil},
  {{"GetEntry", 1}, "Porch"},
  {{"Rename", 9, "Nowhere"}, nil},
  {{"Remove", 9}, nil},
  {{"Remove", 0}, nil},
  {{"GetEntry", 0}, "Porch"},
}
for i, case in ipairs(combo) do
  local results = table.pack(tiko.DoMethod("cb", table.unpack(case[1])))
  T.eq(results.n, case[2] and 1 or 0, "combobox step " .. i .. " results")
  if case[2] then T.eq(results[1], case[2], "combobox step " .. i) end
end
tiko.Set("cb", "Value", "Back door")
tiko.DoMethod("cb", "Rename", 0, "Kitchen")
T.eq(tiko.Get("cb", "Value"), "Back door", "renaming an item the field does not show leaves the field")
tiko.DoMethod("cb", "Rename", 1, "Cellar")
T.eq(tiko.Get("cb", "Value"), "Cellar", "renaming the item the field shows changes the field")
T.eq(tiko.DoMethod("cb", "GetEntry", 1), "Cellar", "and the item")
tiko.DoMethod("cb", "Remove", 1)
T.eq(tiko.Get("cb", "Value"), "", "removing the item the field shows empties the field")
tiko.Set("cb", "Value", "typed")
tiko.DoMethod("cb", "Clear")
T.eq(tiko.Get("cb", "Value"), "", "Clear empties the field")
T.eq(tiko.DoMethod("cb", "GetEntry", 0), "", "and the list")

-- Attach and detach: dynamic objects move into parents and out again.
tiko.CreateObject('<button id="nb">New</button>', "main")
local moves = {
  {{"row", "Remove", "nb"}, "This object is currently not attached to a parent!"},
  {{"row", "Remove", "b1"}, "This object is currently not attached to a parent!"}, -- described, not dynamic
  {{"row", "Append", "b1"}, "This object has already been attached to a parent!"},
  {{"main", "AddWindow", "main"}, 'Method "AddWindow" not recognized for this class!'},
  {{"row", "Append", "nb"}, nil},
  {{"row", "Append", "nb"}, "This object has already been attached to a parent!"},
  {{"root", "Prepend", "nb"}, "This object has already been attached to a parent!"},
}
for i, case in ipairs(moves) do
  if case[2] then T.fails(case[2], tiko.DoMethod, table.unpack(case[1])) else tiko.DoMethod(table.unpack(case[1])) end
  T.eq(tiko.HaveObject("nb"), 1, "move " .. i .. " keeps the object")
end
T.eq(tiko.Get("nb", "Text"), "New", "the attached object answers Get")
local _, _, width = robot.Box("nb")
T.ok(width > 0, "the attached button is laid out in its window")
T.fails("Cannot free object while it is still attached!", tiko.FreeObject, "nb")
tiko.DoMethod("row", "Remove", "nb")
T.fails("This object is currently not attached to a parent!", tiko.DoMethod, "row", "Remove", "nb")
tiko.FreeObject("nb")
T.eq(tiko.HaveObject("nb"), 0, "a detached object can be freed")

-- Freeing a dynamic group does not take the objects attached inside it along: they are detached.
tiko.CreateObject('<vgroup id="g" frame="true"><button>Inside</button></vgroup>', "main")
tiko.CreateObject('<button id="kept">Kept</button>', "main")
tiko.DoMethod("g", "Append", "kept")
tiko.FreeObject("g")
tiko.DoMethod("row", "Append", "kept")
local _, _, keptWidth = robot.Box("kept")
T.ok(keptWidth > 0, "the object of a freed group can be attached elsewhere")
tiko.DoMethod("row", "Remove", "kept")
tiko.FreeObject("kept")

-- Windows join the application and leave it; menus join a menu bar.
tiko.CreateObject('<window id="w2" title="Second"><vgroup><text>Two</text></vgroup></window>')
tiko.DoMethod("app", "AddWindow", "w2")
T.fails("This object has already been attached to a parent!", tiko.DoMethod, "app", "AddWindow", "w2")
T.fails("This object has already been attached to a parent!", tiko.DoMethod, "app", "AddWindow", "main")
tiko.DoMethod("app", "RemoveWindow", "w2")
T.fails("This object is currently not attached to a parent!", tiko.DoMethod, "app", "RemoveWindow", "w2")
tiko.FreeObject("w2")
tiko.CreateObject('<menu id="extra" title="Extra"><item>More</item></menu>')
tiko.DoMethod("bar", "Append", "extra")
T.fails("Cannot free object while it is still attached!", tiko.FreeObject, "extra")
tiko.DoMethod("bar", "Remove", "extra")
tiko.DoMethod("bar", "Prepend", "extra")
T.fails("Cannot free object while it is still attached!", tiko.FreeObject, "extra")
tiko.DoMethod("bar", "Remove", "extra")
tiko.FreeObject("extra")

-- Group insertion, by the toolkit from version 20 on and by the plugin before.
local function order()
  local xs = {}
  for _, id in ipairs({"b1", "b2", "n1", "n2"}) do
    local x, _, w = 0, 0, 0
    if tiko.HaveObject(id) == 1 then x, _, w = robot.Box(id) end
    if w > 0 then xs[#xs + 1] = {x = x, id = id} end  -- shown in the row
  end
  table.sort(xs, function(a, b) return a.x < b.x end)
  local ids = {}
  for _, e in ipairs(xs) do ids[#ids + 1] = e.id end
  return table.concat(ids, " ")
end
for _, version in ipairs({19, 21}) do
  robot.SetVersion(version, 0)
  tiko.CreateObject('<button id="n1">N1</button>', "main")
  tiko.CreateObject('<button id="n2">N2</button>', "main")
  tiko.DoMethod("row", "Prepend", "n1")
  T.eq(order(), "n1 b1 b2", "Prepend on toolkit " .. version)
  tiko.DoMethod("row", "Insert", "n2", "b1")
  T.eq(order(), "n1 b1 n2 b2", "Insert behind b1 on toolkit " .. version)
  T.eq(robot.Get("row", 0xFA000020), 4, "four children on toolkit " .. version)
  tiko.DoMethod("row", "Remove", "n1")
  tiko.DoMethod("row", "Remove", "n2")
  T.eq(robot.Get("row", 0xFA000020), 2, "both removed on toolkit " .. version)  -- the row's child count
  tiko.FreeObject("n1")
  tiko.FreeObject("n2")
end
-- On an old toolkit the plugin sorts the children itself: without memory for the order (the
-- sort buffer) the child stays at the end.
for _, case in ipairs({{19, "b1 b2 n1"}, {21, "n1 b1 b2"}}) do
  robot.SetVersion(case[1], 0)
  tiko.CreateObject('<button id="n1">N1</button>', "main")
  FailAllocation(1, "sortbuf")
  tiko.DoMethod("row", "Prepend", "n1")
  FailAllocation(0)
  T.eq(order(), case[2], "Prepend without a second allocation on toolkit " .. case[1])
  tiko.DoMethod("row", "Remove", "n1")
  tiko.FreeObject("n1")
end
robot.SetVersion(21, 1)

-- Every allocation of a call may fail: the call fails, and keeps and changes nothing. (The call's
-- own block is not host memory: a call that copies nothing, as ShowModal, allocates nothing.)
local sweeps = {
  {{"lv", "Insert", "Bottom", brush, "d\27A[" .. brush .. "]", "4", "w"}, function() return 0 end, true},
  {{"ch", "Insert", "Top", "Fresh"}, function() return tiko.DoMethod("ch", "GetEntry", 1) end, true},
  {{"cb", "Insert", "Top", "Fresh"}, function() return tiko.DoMethod("cb", "GetEntry", 0) end, true},
  {{"dlg", "ShowModal", function() end, "value"}, function() return 0 end, false},
}
for i, case in ipairs(sweeps) do
  local before, state = HeldMemory(), case[2]()
  local n = 1
  while true do
    FailAllocation(n)
    local ok = pcall(tiko.DoMethod, table.unpack(case[1]))
    FailAllocation(0)
    if ok then break end
    T.eq(HeldMemory(), before, "sweep " .. i .. ": allocation " .. n .. " failed, memory held")
    T.eq(case[2](), state, "sweep " .. i .. ": allocation " .. n .. " failed, object changed")
    n = n + 1
  end
  T.eq(n > 1, case[3], "sweep " .. i .. " failed at least one allocation")
end

tiko.FreeApp()
T.eq(HeldMemory(), 0, "nothing held after FreeApp")
