-- The Treeview through the host's loop and the robot: GetEntry of every
-- position on a three-level tree, entries inserted and removed at run time,
-- Set/Get of node and leaf attributes, the tree's messages, the edge cases
-- of editing, opening and closing, icons and sorting, clicks, double clicks
-- and keys, and a picture of a tree with two columns, icons and open and
-- closed folders.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA") or "/tmp"

local kRows, kFirst = 0xFA000906, 0xFA000907
-- Inside the tree's frame the title line and its rule take 17 px, then rows follow every 16 px.
local frame, row, title = 4, 16, 17
local red, blue = 7, 8
CreateBrush(red, 10, 10, 0xFFE02020)
CreateBrush(blue, 10, 10, 0xFF2040E0)

local log = T.eventLog(function(msg)
  local s = msg.id .. "." .. msg.attribute .. "=" .. tostring(msg.triggervalue)
  if msg.item then s = s .. "@" .. msg.item .. ":" .. tostring(msg.column) end
  return s
end)

-- Three levels: mail > (inbox > (a, b), sent > (c)), notes (leaf), trash (empty folder).
local function app(extra)
  tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Mail">
    <vgroup>
      <treeview id="tree" notify="Active;DoubleClick" %s>
        <column title="Subject" icon="true" editable="true" width="150"/>
        <column id="from" title="From"/>
        <node id="mail" name="Mail">
          <node id="inbox" name="Inbox">
            <leaf id="a"><item icon="7">Lunch</item><item>Ann</item></leaf>
            <leaf id="b"><item>Report</item><item>Bob</item></leaf>
          </node>
          <node id="sent" name="Sent" icon="8">
            <leaf id="c"><item>Re: Lunch</item></leaf>
          </node>
        </node>
        <leaf id="notes"><item>Notes</item><item>me</item></leaf>
        <node id="trash" name="Trash"/>
      </treeview>
    </vgroup>
  </window>
</application>]], extra or ""))
  log()
end

local tree = function() return robot.Object("tree") end
local function rows() return robot.Get(tree(), kRows) end
local function entry(base, position)
  local found, t = tiko.DoMethod("tree", "GetEntry", base, position)
  if found == 0 then
    T.eq(next(t), nil, "nothing found: an empty table")
    return "-"
  end
  return t.id
end

app()
-- Every position relative to the root, a folder, a leaf and the active entry.
tiko.Set("tree", "Active", "b")
local positions = {
  {"Root", "Head", "mail"}, {"Root", "Tail", "trash"}, {"Root", "Active", "b"}, {"Root", "Parent", "-"},
  {"Root", "Next", "-"}, {"mail", "Head", "inbox"}, {"mail", "Tail", "sent"}, {"mail", "Next", "notes"},
  {"mail", "Previous", "-"}, {"mail", "Parent", "-"}, {"inbox", "Head", "a"}, {"inbox", "Tail", "b"},
  {"inbox", "Next", "sent"}, {"inbox", "Parent", "mail"}, {"a", "Next", "b"}, {"b", "Previous", "a"},
  {"b", "Next", "-"}, {"a", "Head", "-"}, {"a", "Parent", "inbox"}, {"c", "Parent", "sent"},
  {"notes", "Previous", "mail"}, {"notes", "Parent", "-"}, {"trash", "Head", "-"}, {"trash", "Previous", "notes"},
  {"Active", "Parent", "inbox"}, {"Active", "Previous", "a"}, {"Active", "Head", "-"}, {"c", -5, "sent"},
}
for _, case in ipairs(positions) do
  T.eq(entry(case[1], case[2]), case[3], "GetEntry " .. case[1] .. " " .. tostring(case[2]))
end
-- The table of a found entry: id, items, node, uid; the uid names the entry in later calls.
local found, t = tiko.DoMethod("tree", "GetEntry", "inbox", "Head")
T.eq(found, 1, "found")
T.eq(table.concat({t.id, t.items[0], t.items[1], t.node}, "|"), "a|Lunch|Ann|0", "a leaf's table (no icon code)")
local _, n = tiko.DoMethod("tree", "GetEntry", "mail", "Tail")
T.eq(table.concat({n.id, n.items[0], n.node, tostring(n.items[1])}, "|"), "sent|Sent|1|nil", "a folder's table")
T.eq(entry(t.uid, "Next"), "b", "a uid from GetEntry")
T.eq(tiko.Get("a", "UID"), t.uid, "Leaf UID is the same entry")
T.eq(entry(tiko.Get("sent", "UID"), "Head"), "c", "Node UID")
log()

-- Edge case: the Parent of a top-level entry is 0 and an empty table.
local none, empty = tiko.DoMethod("tree", "GetEntry", "notes", "Parent")
T.eq(none, 0, "Parent of a top-level entry")
T.eq(next(empty), nil, "and an empty table")

-- Edge case: Close Root closes every folder, Open Root opens them.
T.eq(rows(), 7, "declared folders start closed, but those around the active entry")
tiko.DoMethod("tree", "Open", "Root")
T.eq(rows(), 8, "Open Root shows every entry")
tiko.DoMethod("tree", "Close", "Root")
T.eq(rows(), 3, "Close Root shows the top level only")
T.eq(tiko.Get("tree", "Active"), "mail", "the active entry's closed folder became the active one")
T.eq(log(), "tree.Active=mail", "and Active reported it")
tiko.DoMethod("tree", "Open", "mail")
T.eq(rows(), 5, "Open of a node shows its entries")
tiko.DoMethod("tree", "Open", "mail", 1)
T.eq(rows(), 8, "with the flag the folders inside open too")
tiko.DoMethod("tree", "Close", "inbox")
T.eq(rows(), 6, "Close of a node")
tiko.Set("tree", "Active", "sent")
tiko.DoMethod("tree", "Close", "Active")
T.eq(rows(), 5, "Close Active closes the active folder")
T.eq(log(), "tree.Active=sent", "Active reports the entry's id")

-- Edge case: GetItem of an icon column leaves the icon code out; GetIcon gives the brush.
T.eq(tiko.DoMethod("a", "GetItem", 0), "Lunch", "GetItem without the icon code")
T.eq(tiko.DoMethod("a", "GetIcon", 0), red, "GetIcon")
T.eq(tiko.DoMethod("b", "GetIcon", 0), -1, "no icon")
T.eq(tiko.DoMethod("c", "GetItem", 1), "", "a missing item is empty")
tiko.DoMethod("b", "SetIcon", 0, blue)
T.eq(tiko.DoMethod("b", "GetIcon", 0) .. tiko.DoMethod("b", "GetItem", 0), blue .. "Report", "SetIcon keeps the text")
tiko.DoMethod("a", "SetItem", 0, "Dinner")
T.eq(tiko.DoMethod("a", "GetIcon", 0) .. tiko.DoMethod("a", "GetItem", 0), red .. "Dinner", "SetItem keeps the icon")
-- States and disabled items of a leaf; a rebuilt leaf keeps its disabled items.
tiko.DoMethod("b", "SetState", 1, 1)
tiko.DoMethod("b", "SetDisabled", 1, 1)
tiko.DoMethod("b", "SetItem", 1, "TRUE")
T.eq(tiko.DoMethod("b", "GetState", 1) .. tiko.DoMethod("b", "GetDisabled", 1) .. tiko.DoMethod("b", "GetDisabled", 0),
  "110", "a truth value in capitals, the disabled item kept")
tiko.DoMethod("b", "SetState", 1, 0)
T.eq(tiko.DoMethod("b", "GetItem", 1) .. tiko.DoMethod("b", "GetState", 1), "Off0", "SetState writes Off")

-- Node and leaf attributes through Set and Get; texts count characters (UTF-8).
tiko.Set("inbox", "Name", "Eingänge ✉")
T.eq(tiko.Get("inbox", "Name"), "Eingänge ✉", "Node Name")
T.fails("Invalid characters used in string parameter!", tiko.Set, "inbox", "Name", "two\nlines")
T.eq(tiko.Get("inbox", "Name"), "Eingänge ✉", "a refused name leaves the entry as it was")
T.eq(entry("mail", "Head"), "inbox", "the same entry")
local _, renamed = tiko.DoMethod("tree", "GetEntry", "mail", "Head")
T.eq(renamed.items[0], "Eingänge ✉", "GetEntry gives the new name")
T.eq(tiko.Get("inbox", "Icon"), -1, "Node Icon without one")
T.eq(tiko.Get("sent", "Icon"), blue, "Node Icon from the description")
tiko.Set("inbox", "Icon", red)
T.eq(tiko.Get("inbox", "Icon") .. tiko.Get("inbox", "Name"), red .. "Eingänge ✉", "a node icon keeps the name")
tiko.Set("tree", "Active", "Off")
T.eq(tiko.Get("tree", "Active"), "Off", "Active Off")
T.eq(log(), "tree.Active=(none)", "Off reports no entry")
tiko.Set("tree", "Active", "c")
T.eq(tiko.Get("tree", "Active"), "c", "Active by id opens its folder")
T.eq(log(), "tree.Active=c", "Active set by id reports it")
local classes = {{"tree", "Treeview"}, {"mail", "Treeviewnode"}, {"a", "Treeviewleaf"}}
for _, case in ipairs(classes) do T.eq(tiko.Get(case[1], "class"), case[2], "class of " .. case[1]) end

-- The tree's messages.
local messages = {
  {"Expected a treeview node or leaf! (object \"main\")", "tree", "GetEntry", "main", "Head"},
  {"Expected a treeview node or leaf! (object \"main\")", "tree", "Remove", "main"},
  {"Expected a treeview node! (object \"notes\")", "tree", "Open", "notes"},
  {"Expected a treeview node! (object \"a\")", "tree", "InsertLeaf", "x", "a", "Tail", 0, "x", "y"},
  {"Cannot find TIKO object \"ghost\"!", "tree", "Close", "ghost"},
  {"Specified item is not a child of the specified list node!", "tree", "InsertLeaf", "x", "mail", "a", 0, "x", "y"},
  {"Specified item is not a child of the specified list node!", "tree", "InsertNode", "x", "Root", "inbox", "X"},
  {"ID \"a\" already used by this application!", "tree", "InsertNode", "a", "Root", "Tail", "X"},
  {"Specified column index is out of range!", "a", "GetItem", 2},
  {"Specified column index is out of range!", "a", "SetState", -1, 1},
  {"Specified column doesn't support icons!", "a", "SetIcon", 1, red},
  {"Method \"Sort\" not recognized for this class!", "tree", "Sort"},
}
for _, case in ipairs(messages) do T.fails(case[1], tiko.DoMethod, table.unpack(case, 2)) end
T.fails("Cannot find TIKO object \"ghost\"!", tiko.Set, "tree", "Active", "ghost")
T.fails("Cannot find TIKO object \"main\"!", tiko.Set, "tree", "Active", "main")

-- Edge case: a tree never sorts and never calls a compare callback; inserts keep the order they name.
T.fails("Unknown notification \"CompareItems\"!", tiko.Notify, "tree", "CompareItems", 1)
tiko.DoMethod("tree", "InsertLeaf", "z", "trash", "Head", -1, "Zebra", "")
tiko.DoMethod("tree", "InsertLeaf", "y", "trash", "Tail", -1, "Yak", "")
tiko.DoMethod("tree", "InsertLeaf", "x", "trash", "Head", -1, "Xerus", "")
tiko.DoMethod("tree", "InsertLeaf", "w", "trash", "z", -1, "Wren", "")
tiko.Set("tree", "Active", "z")
tiko.DoMethod("tree", "InsertNode", "v", "trash", "Active", "Vole", red)
local order = {}
for id in function(_, last)
  local f, e = tiko.DoMethod("tree", "GetEntry", last or "trash", last and "Next" or "Head")
  return f == 1 and e.id or nil
end do order[#order + 1] = id end
T.eq(table.concat(order, " "), "x z v w y", "Head, Tail, after an entry, after the active one")
T.eq(tiko.Get("v", "Icon") .. tiko.Get("v", "Name"), red .. "Vole", "InsertNode's name and icon")
T.eq(tiko.DoMethod("y", "GetItem", 0), "Yak", "an inserted leaf answers by its id")
tiko.DoMethod("tree", "InsertLeaf", "u", "v", "Tail", red, "Ünïcode", "ü")
T.eq(tiko.DoMethod("u", "GetItem", 0) .. tiko.DoMethod("u", "GetIcon", 0), "Ünïcode" .. red, "inside an inserted node")
tiko.DoMethod("tree", "InsertLeaf", "", "Root", "Tail", -1, "no id", "")
T.eq(entry("Root", "Tail"), "(none)", "an entry without an id")

-- Removing at run time: the entry, what is inside it, and their ids go.
local vole = tiko.Get("v", "UID")
tiko.DoMethod("tree", "Remove", "v")
T.eq(entry(vole, "Head"), "-", "the uid of a removed entry finds nothing")
T.fails("Cannot find TIKO object \"u\"!", tiko.Get, "u", "UID")
T.fails("Cannot find TIKO object \"v\"!", tiko.DoMethod, "v", "Edit")
tiko.DoMethod("tree", "InsertNode", "v", "Root", "Head", "Vole again")
T.eq(entry("Root", "Head"), "v", "a removed id is free again")
-- An id named call after call answers for what it names now, in any letter case (ASCII or not, short or
-- long): not for a removed leaf, nor one that went with its folder, but for the leaf that took the id next.
local long = string.rep("Ab", 35) .. "Ö"
for _, names in ipairs{{"again", "again"}, {"again", "AGAIN"}, {"Ärger", "äRGER"}, {long, string.rep("aB", 35) .. "ö"}} do
  local id, spelling = names[1], names[2]
  tiko.DoMethod("tree", "InsertNode", "pen", "Root", "Tail", "Pen")
  for _, place in ipairs{{"Root", id}, {"pen", "pen"}} do
    tiko.DoMethod("tree", "InsertLeaf", id, place[1], "Tail", -1, "in " .. place[1], "")
    T.eq(tiko.DoMethod(spelling, "GetItem", 0), "in " .. place[1], spelling .. " names the leaf in " .. place[1])
    tiko.DoMethod("tree", "Remove", place[2])
    T.fails('Cannot find TIKO object "' .. spelling .. '"!', tiko.DoMethod, spelling, "GetItem", 0)
    T.fails('Cannot find TIKO object ""!', tiko.DoMethod, "", "GetItem", 0)
  end
end
tiko.Set("tree", "Active", "w")
tiko.DoMethod("tree", "Remove", "Active")
T.eq(tiko.Get("tree", "Active"), "y", "the entry after the removed active one becomes active")
tiko.DoMethod("tree", "Remove", "mail")
T.fails("Cannot find TIKO object \"a\"!", tiko.DoMethod, "a", "GetItem", 0)
T.eq(entry("Root", "Head") .. " " .. entry("v", "Next"), "v notes", "a declared folder removed with its entries")
log()
tiko.FreeApp()

-- Editing: a folder only with EditableNodes, a leaf only in an Editable column; a leaf in a closed
-- folder opens it first; the StartEditing callback may refuse. The editor gets the text without its
-- icon code; Return finishes (ValueChange with the item's id), Escape cancels (AbortEditing), a click
-- elsewhere finishes; the icon in front of the text stays.
local kEditing = 0xFA00090D
local function editing()
  T.drain()
  return robot.Get(tree(), kEditing)
end
local function editApp(extra)
  app(extra)
  tiko.Notify("tree", "ValueChange", 1)
  tiko.Notify("tree", "AbortEditing", 1)
end
editApp()
T.eq(rows(), 3, "every folder closed")
tiko.DoMethod("inbox", "Edit")
T.eq(rows() .. " " .. editing(), "7 0", "Node Edit opened the node (and its folder); without EditableNodes no edit")
tiko.DoMethod("tree", "Close", "Root")
tiko.DoMethod("a", "Edit", 1)
T.eq(rows() .. " " .. editing(), "7 0", "Leaf Edit in a column that is not Editable opens the folders, no edit")
tiko.DoMethod("tree", "Close", "Root")
tiko.DoMethod("c", "Edit", 0)
T.eq(rows() .. " " .. editing(), "6 1", "Leaf Edit opened the closed folders around the leaf first, then edits")
robot.Type("tree", "!")
robot.Key("tree", "return")
-- (The editor opens with its text selected: typing replaces it.)
T.eq(log(), "tree.ValueChange=!@c:0", "Return finishes: ValueChange with the leaf's id and text")
T.eq(tiko.DoMethod("c", "GetItem", 0) .. " " .. editing(), "! 0", "the leaf's item changed, editor gone")
-- An icon cell: the editor has the text alone, the icon stays in front of the new text.
tiko.DoMethod("a", "Edit", 0)
robot.Key("tree", "end") -- from the end of the selected text
robot.Key("tree", "backspace")
robot.Key("tree", "backspace")
robot.Type("tree", "ü")
robot.Key("tree", "return")
T.eq(log(), "tree.ValueChange=Lunü@a:0", "one character per backspace; the text without its icon code")
T.eq(tiko.DoMethod("a", "GetIcon", 0) .. tiko.DoMethod("a", "GetItem", 0), red .. "Lunü", "the icon kept")
tiko.DoMethod("b", "Edit", 0)
robot.Type("tree", "zzz")
robot.Key("tree", "escape")
T.eq(log() .. " " .. tiko.DoMethod("b", "GetItem", 0), "tree.AbortEditing=Report@b:0 Report", "Escape cancels")
tiko.DoMethod("b", "Edit", 0)
robot.Type("tree", "X")
robot.Row("tree", 0)
T.eq(log(), "tree.ValueChange=X@b:0 tree.Active=mail", "a click elsewhere finishes, then does its work")
-- Activation: a double click on an editable cell, or Return on the active row, starts an edit; a
-- double click on a cell that is not editable, or on a folder without EditableNodes, does not.
local place = {{2, 1, 0}, {0, 0, 0}, {2, 0, 1}}
for _, case in ipairs(place) do
  robot.Clock(1000)
  robot.Row("tree", case[1], case[2], 1)
  T.eq(editing(), case[3], "double click on row " .. case[1] .. " column " .. case[2])
  robot.Key("tree", "escape")
  log()
end
tiko.Set("tree", "Active", "notes")
robot.Key("tree", "return")
robot.Type("tree", "!")
robot.Key("tree", "return")
-- (The activation is reported too, as an event without an attribute name.)
T.eq(log(), "tree.Active=notes tree.ValueChange=!@notes:0", "Return edits the first editable column")
tiko.FreeApp()

-- With EditableNodes a folder's name is edited, its icon kept; Return on a folder edits it too.
editApp([[editablenodes="true"]])
tiko.DoMethod("trash", "Edit")
robot.Key("tree", "end") -- from the end of the selected name
robot.Key("tree", "backspace")
robot.Type("tree", "ß✉")
robot.Key("tree", "return")
T.eq(log() .. " " .. tiko.Get("trash", "Name"), "tree.ValueChange=Trasß✉@trash:0 Trasß✉", "a folder renamed")
tiko.Set("tree", "Active", "sent")
log()
robot.Key("tree", "return")
robot.Type("tree", " box")
robot.Key("tree", "return")
T.eq(log(), "tree.ValueChange= box@sent:0", "Return on a folder edits its name (the typing replaced it)")
T.eq(tiko.Get("sent", "Icon") .. tiko.Get("sent", "Name"), blue .. " box", "the folder's icon kept")
local asked, answer = {}, 0
tiko.Notify("tree", "StartEditing", 1)
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "StartEditing" then
    asked[#asked + 1] = msg.item .. ":" .. msg.column
    return answer
  end
  return 0
end}
tiko.DoMethod("a", "Edit", 0)
T.eq(table.concat(asked, " ") .. " " .. editing(), "a:0 0", "the StartEditing callback refused")
answer = 1
tiko.DoMethod("mail", "Edit")
T.eq(table.concat(asked, " ") .. " " .. editing(), "a:0 mail:0 1", "and agreed")
tiko.FreeApp()

-- Check-box columns: a leaf's cell shows a picture and a click on it toggles it (ValueChange with
-- the new state, the leaf's id and the column); folders have none; a disabled cell stays silent.
-- Files dropped on a drop target reach DropFile; DropTarget can change at run time.
local drops = {}
log = T.eventLog(function(msg)
  if msg.attribute == "DropFile" then
    drops[#drops + 1] = msg
    return "drop"
  end
  return msg.id .. "." .. msg.attribute .. "=" .. tostring(msg.triggervalue) .. "@" .. tostring(msg.item) .. ":" ..
    tostring(msg.column)
end)
tiko.CreateApp([[
<application>
  <window id="todos" title="Tasks">
    <vgroup>
      <treeview id="todo" notify="ValueChange;DropFile" droptarget="true">
        <column title="Task" editable="true"/>
        <column id="done" title="Done" checkbox="true"/>
        <node id="week" name="Week">
          <leaf id="t1"><item>Shop</item><item>off</item></leaf>
          <leaf id="t2"><item>Cook</item><item>on</item></leaf>
        </node>
      </treeview>
    </vgroup>
  </window>
</application>]])
tiko.DoMethod("todo", "Open", "week")
local toggles = {
  {1, 1, "todo.ValueChange=1@t1:1", "a click on the unchecked box"},
  {1, 1, "todo.ValueChange=0@t1:1", "and again"},
  {0, 1, "", "a folder has no check box"},
  {2, 0, "", "a click on another column"},
}
for _, case in ipairs(toggles) do
  robot.Clock(1000)
  robot.Row("todo", case[1], case[2])
  T.eq(log(), case[3], case[4])
end
T.eq(tiko.DoMethod("t1", "GetState", 1) .. tiko.DoMethod("t2", "GetState", 1), "01", "the states")
tiko.DoMethod("t2", "SetDisabled", 1, 1)
robot.Clock(1000)
robot.Row("todo", 2, 1)
T.eq(log() .. tiko.DoMethod("t2", "GetState", 1), "1", "a disabled check box stays as it is, silently")
-- The pictures: a box's edge is a straight line as long as the box (text would have none).
T.eq(robot.Screenshot(data .. "/treeview_checks.png", "todos"), 1, "picture of check boxes")
local function longestRun(rowIndex)
  local l, top, w = robot.Box("todo")
  local best = 0
  for y = top + frame + title + rowIndex * row, top + frame + title + rowIndex * row + row - 1 do
    local run, last = 0, nil
    for x = l + w // 2, l + w - frame - 1 do
      local c = robot.Pixel("todos", x, y)
      run = (c == last and c ~= robot.Pixel("todos", l + w - frame - 2, y)) and run + 1 or 0
      last = c
      if run > best then best = run end
    end
  end
  return best
end
T.ok(longestRun(1) >= 8, "an unchecked box is drawn (" .. longestRun(1) .. " px edge)")
T.ok(longestRun(0) < 4, "a folder's row has none (" .. longestRun(0) .. ")")
-- A disabled cell's check box is drawn faint, as a list draws it: the darkest pixel of the box is
-- lighter than while the cell is enabled, and still dark enough to be seen. (No row is active, so
-- no row's highlight is in the way.)
tiko.Set("todo", "Active", "Off")
local function darkest(rowIndex)
  local l, top, w = robot.Box("todo")
  return T.darkest("todos", l + w // 2 + 1, top + frame + title + rowIndex * row + 1, 24, row - 2)
end
for _, case in ipairs{{"t1", 1, "an unchecked box"}, {"t2", 2, "a checked box"}} do
  tiko.DoMethod(case[1], "SetDisabled", 1, 0)
  local plain = darkest(case[2])
  tiko.DoMethod(case[1], "SetDisabled", 1, 1)
  local faint = darkest(case[2])
  T.ok(plain < faint, case[3] .. " of a disabled cell is faint (" .. plain .. " < " .. faint .. ")")
  T.ok(faint < 600, case[3] .. " of a disabled cell is still drawn (" .. faint .. ")")
end
-- Drops: declared on, off and on again at run time.
robot.Drop("todo", 5, 6, {"/tmp/a.txt", "/tmp/b.txt"})
T.eq(log(), "drop", "a declared drop target")
T.eq(drops[1].triggervalue[0] .. " " .. drops[1].triggervalue[1] .. " " .. drops[1].x .. "," .. drops[1].y,
  "/tmp/a.txt /tmp/b.txt 5,6", "the names at 0 and 1 and the place")
tiko.Set("todo", "DropTarget", 0)
robot.Drop("todo", 5, 6, {"/tmp/c.txt"})
T.eq(log() .. tiko.Get("todo", "DropTarget"), "0", "no longer a drop target")
tiko.Set("todo", "DropTarget", 1)
robot.Drop("todo", 7, 8, {"/tmp/d.txt"})
T.eq(log() .. " " .. drops[2].triggervalue[0], "drop /tmp/d.txt", "a drop target again")
tiko.FreeApp()

-- Clicks, double clicks, marks and keys through the robot. (The tree's activation report, which starts
-- inline editing, comes as an event without an attribute name; it is left out here.)
log = T.eventLog(function(msg)
  return msg.attribute == "" and "" or msg.id .. "." .. msg.attribute .. "=" .. tostring(msg.triggervalue)
end)
local function events() return (log():gsub("^ +", ""):gsub(" +", " "):gsub(" $", "")) end
app()
tiko.DoMethod("tree", "Open", "inbox")
events()
robot.Row("tree", 0)
T.eq(events(), "tree.Active=mail", "a click on a folder's row")
robot.Row("tree", 2, 0, 1)
T.eq(events(), "tree.Active=a tree.DoubleClick=a", "a double click on a leaf reports its id")
robot.Row("tree", 3)
robot.Clock(600)
robot.Row("tree", 3)
T.eq(events(), "tree.Active=b", "two clicks further apart are no double click")
-- The open mark of the first row: a click there closes Mail (the active entry moves to it), another opens it.
robot.Point("tree", frame + 7, frame + title + 8)
T.eq(events() .. " " .. rows(), "tree.Active=mail 3", "a click on Mail's mark closed it")
robot.Point("tree", frame + 7, frame + title + 8)
T.eq(events() .. " " .. rows(), " 7", "and opened it again")
robot.Point("tree", frame + 60, frame + title + row + 8)
T.eq(events(), "tree.Active=inbox", "the pointer on a row's text activates it")
local keys = {
  {"right", 7, "a"}, {"left", 7, "inbox"}, {"left", 5, "inbox"}, {"left", 5, "mail"}, {"-", 3, "mail"},
  {"+", 5, "mail"}, {"*", 8, "mail"}, {"end", 8, "trash"}, {"up", 8, "notes"}, {"home", 8, "mail"},
  {"down", 8, "inbox"}, {"right", 8, "a"},
}
for _, case in ipairs(keys) do
  robot.Key("tree", case[1])
  T.drain()
  T.eq(rows() .. " " .. tiko.Get("tree", "Active"), case[2] .. " " .. case[3], "key " .. case[1])
end
events()

-- A picture: two columns, icons, open and closed folders, the active row.
tiko.DoMethod("tree", "Close", "sent")
tiko.Set("tree", "Active", "b")
T.eq(robot.Screenshot(data .. "/treeview.png", "main"), 1, "picture of the tree")
-- The icon of "Lunch" shows in its row: red pixels in the third row.
local l, top, w = robot.Box("tree")
local y = top + frame + title + 2 * row + 8
local reds = 0
for x = l, l + w - 1 do
  if robot.Pixel("main", x, y) == 0xE02020 then reds = reds + 1 end
end
T.ok(reds >= 5, "the icon of a leaf shows (" .. reds .. " red pixels)")
-- A column hidden at run time: its texts no longer show, and it reads back as hidden.
local function darkRight()
  local dark = 0
  for x = l + w // 2, l + w - 20 do
    for dy = -4, 4 do
      local c = robot.Pixel("main", x, y + dy)
      if (c >> 16) < 0x60 and ((c >> 8) & 0xFF) < 0x60 and (c & 0xFF) < 0x60 then dark = dark + 1 end
    end
  end
  return dark
end
T.ok(darkRight() > 10, "the second column shows Ann")
tiko.Set("from", "Hide", true)
T.eq(darkRight(), 0, "a hidden column shows nothing")
T.eq(tiko.Get("from", "Hide"), 1, "Hide reads back")
tiko.Set("from", "Hide", false)
T.ok(darkRight() > 10, "shown again")
tiko.FreeApp()
