-- Every host allocation of CreateApp and CreateObject may fail: each failure ends the command
-- with an error, leaves no application or object behind and no memory held, and the next
-- allocation number is tried until the command succeeds.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")

CreateBrush(7, 8, 8, 0xFF3070C0)

local description = [[
<application>
  <menubar id="bar"><menu title="_File"><item id="open">_Open</item><menu title="Sub"><item>S</item></menu></menu></menubar>
  <menuitem id="loose">Loose</menuitem>
  <window id="main" title="Sweep" menubar="bar" defaultobject="name">
    <vgroup>
      <toolbar id="tb"><button id="tb1" icon="7" help="h" tooltip="t">T</button><button type="Toggle">U</button></toolbar>
      <hgroup frame="true" frametitle="F"><label>Name</label><textentry id="name" userdata="u">x</textentry></hgroup>
      <choice id="ch" notify="Active"><item>A</item><item>B</item></choice>
      <radio id="r"><item>A</item></radio>
      <checkbox id="cb">C</checkbox>
      <listview id="lv"><column title="A"><item>1</item><item>2</item></column><column><item>3</item><item>4</item></column></listview>
      <treeview id="tv"><column title="A"/><column/><node id="tn" name="N"><leaf id="tl"><item>1</item><item>2</item></leaf></node><leaf><item>3</item></leaf></treeview>
      <colgroup columns="2"><text>a</text><text>b</text></colgroup>
      <scrollgroup><vgroup><text>in\nside</text></vgroup></scrollgroup>
      <pageview><vgroup title="P1"><text>p</text></vgroup></pageview>
      <button id="b" notify="Pressed" notifydata="n">B</button>
      <statusbar><item>ready</item></statusbar>
    </vgroup>
  </window>
  <dialog id="d" title=":::apptitle:::"><vgroup><text>d</text></vgroup></dialog>
</application>
]]

local function sweep(what, run, check)
  local n = 1
  while true do
    FailAllocation(n)
    local ok, err = pcall(run)
    FailAllocation(0)
    if ok then return n - 1 end
    if what == "CreateApp" then
      T.eq(HeldMemory(), 0, what .. ": allocation " .. n .. " failed (" .. tostring(err) .. "), memory held")
    end
    check(n)
    n = n + 1
  end
end

local failures = sweep("CreateApp", function() tiko.CreateApp(description) end, function(n)
  T.eq(tiko.HaveObject("main"), 0, "CreateApp: allocation " .. n .. " leaves no application")
end)
T.ok(failures > 100, "every allocation of the description was failed once (" .. failures .. ")")
print("CreateApp: " .. failures .. " allocations swept")
T.eq(tiko.Get("name", "Text"), "x", "the application made after the sweep works")
local held = HeldMemory()

failures = sweep("CreateObject", function()
  tiko.CreateObject('<vgroup id="new" frame="true"><button id="nb">N</button><choice><item>a</item></choice></vgroup>', "main")
end, function(n)
  T.eq(tiko.HaveObject("new") + tiko.HaveObject("nb"), 0, "CreateObject: allocation " .. n .. " leaves no object")
  T.eq(HeldMemory(), held, "CreateObject: allocation " .. n .. " leaves the application as it was")
end)
T.ok(failures > 5, "CreateObject allocations failed (" .. failures .. ")")
print("CreateObject: " .. failures .. " allocations swept")
tiko.FreeObject("new")

-- An entry inserted into a tree at run time (two allocations: the entry, and the record with its id): a failed
-- allocation leaves neither the entry nor its id behind.
for _, call in ipairs{{"InsertNode", "tn2", "tn", "Tail", "Node"}, {"InsertLeaf", "tl2", "tn", "Head", "x", "y"}} do
  local before = HeldMemory()
  local where = call[4]
  failures = sweep(call[1], function() tiko.DoMethod("tv", table.unpack(call)) end, function(n)
    local what = call[1] .. ": allocation " .. n
    T.eq(tiko.HaveObject(call[2]), 0, what .. " leaves no object")
    T.eq(select(2, tiko.DoMethod("tv", "GetEntry", "tn", where)).id, "tl", what .. " leaves the tree as it was")
    T.eq(HeldMemory(), before, what .. " holds no memory")
  end)
  T.ok(failures >= 2, call[1] .. " allocations failed (" .. failures .. ")")
  print(call[1] .. ": " .. failures .. " allocations swept")
  T.eq(select(2, tiko.DoMethod("tv", "GetEntry", "tn", where)).id, call[2], call[1] .. " after the sweep")
end
tiko.FreeApp()

-- The id index and the set of live notification records grow in host memory
-- too: a failed bucket array, the first one or a larger one, ends CreateApp
-- with "Out of memory" like any other allocation, and leaves nothing held.
local function many(count)
  local parts = {'<application><window id="w" title="Many"><vgroup>'}
  for i = 1, count do parts[#parts + 1] = string.format('<button id="m%d" notify="Pressed">%d</button>', i, i) end
  parts[#parts + 1] = '</vgroup></window></application>'
  return table.concat(parts)
end
for _, case in ipairs{
  {tag = "tikoidindex", n = 1, what = "the id index's first bucket array"},
  {tag = "tikoidindex", n = 3, what = "the id index grown twice"},
  {tag = "tikolive", n = 1, what = "the live notification set's first bucket array"},
  {tag = "tikolive", n = 3, what = "the live notification set grown twice"},
} do
  FailAllocation(case.n, case.tag)
  local ok, err = pcall(tiko.CreateApp, many(40))
  FailAllocation(0)
  T.ok(not ok, case.what .. ": CreateApp fails")
  T.ok(tostring(err):find("memory"), case.what .. ": the error is the host's out of memory (" .. tostring(err) .. ")")
  T.eq(tiko.HaveObject("w"), 0, case.what .. ": no application is left")
  T.eq(HeldMemory(), 0, case.what .. ": no memory is held")
end
tiko.CreateApp(many(40))
T.eq(tiko.HaveObject("M40"), 1, "an id is found ignoring case")
T.eq(HeldMemory("tikoidindex"), 1, "the id index holds one bucket array")
T.eq(HeldMemory("tikolive"), 1, "the live notification set holds one bucket array")
tiko.FreeApp()
T.eq(HeldMemory("tikoidindex") + HeldMemory("tikolive"), 0, "FreeApp gives both bucket arrays back")
