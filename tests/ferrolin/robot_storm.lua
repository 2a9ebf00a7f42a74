-- A random storm over an application that uses every element of the
-- description: the robot clicks, types, presses keys, drags, turns the wheel
-- and clicks rows, and the script sets random attributes within their types
-- and calls row methods, all chosen by a seeded random stream. Each seed
-- builds the application anew and frees it; nothing may crash, hang or stay
-- held. Arguments: seeds, actions per seed, first seed (default 1, 200, 1).
-- The printed line names what ran, for notes on longer runs.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local seeds = tonumber((...)) or 1
local actions = tonumber((select(2, ...))) or 200
local firstSeed = tonumber((select(3, ...))) or 1

local ICON = 7
CreateBrush(ICON, 12, 12, 0xFF3060C0)
OpenDisplay(1, 40, 30)
local held = HeldMemory() -- the display's own

local DESCRIPTION = [[
<application id="app">
  <accelerator id="acc"><item id="acci" mod="Ctrl" notify="Pressed">s</item></accelerator>
  <menubar id="mb"><menu id="mfile" title="File"><item id="mopen">Open</item>
    <item id="mtoggle">Toggle</item></menu></menubar>
  <window id="main" title="Storm" width="520" height="420" accelerator="acc" menubar="mb">
    <vgroup>
      <toolbar id="tb"><button id="tb1" icon="7" notify="Pressed">One</button>
        <button id="tb2" type="Toggle" notify="Selected">Two</button></toolbar>
      <hgroup>
        <button id="btn" notify="Pressed">Button</button><checkbox id="chk" notify="Selected">Check</checkbox>
        <choice id="cho" notify="Active"><item>a</item><item>b</item><item>c</item></choice>
        <radio id="rad" notify="Active"><item>x</item><item>y</item></radio>
      </hgroup>
      <colgroup columns="2">
        <label>Entry</label><textentry id="ent" notify="Acknowledge">text</textentry>
        <label>Slider</label><slider id="sli" min="-5" max="50" level="3" notify="Level"/>
      </colgroup>
      <hgroup><progressbar id="pro" max="100" level="30"/><balance id="bal"/><busybar id="bus"/><rectangle/><hline/><vline/>
        <hspace/><vspace/><image id="img" brush="7"/><kestrune id="kes" display="1"/></hgroup>
      <hgroup>
        <popcolor id="pcol"/><popfile id="pfil"/><poppath id="ppat"/><popfont id="pfon"/>
        <combobox id="cmb"><item>Front</item><item>Back</item></combobox>
      </hgroup>
      <pageview id="pages" notify="Active">
        <vgroup title="Lists">
          <listview id="lv" multiselect="true" notify="CompareItems;ValueChange;DoubleClick;TitleClick">
            <column title="Name" editable="true" sortable="true" icon="true">
              <item icon="7">delta</item><item>alpha</item><item>charlie</item><item>bravo</item></column>
            <column title="Done" checkbox="true"><item>1</item><item>0</item><item>1</item><item>0</item></column>
            <column title="Size" width="40"><item>4</item><item>1</item><item>3</item><item>2</item></column>
          </listview>
          <treeview id="tv" notify="Active;DoubleClick;ValueChange" editablenodes="true">
            <column title="Subject" editable="true"/><column title="From"/>
            <node id="nd" name="Folder"><leaf id="lf1"><item>one</item><item>me</item></leaf>
              <node id="nd2" name="Inner"><leaf id="lf2"><item>two</item><item>you</item></leaf></node></node>
            <leaf id="lf3"><item>three</item><item>them</item></leaf>
          </treeview>
        </vgroup>
        <vgroup title="Texts">
          <text id="txt">Some text</text><textview id="tvw">A view\nof text</textview>
          <texteditor id="ted">Edit me\nsecond line</texteditor>
          <htmlview id="html" contents="&lt;p&gt;Hello &lt;b&gt;storm&lt;/b&gt;&lt;/p&gt;"/>
        </vgroup>
        <vgroup title="Scroll">
          <scrollgroup id="sg"><vgroup><text>Inside</text><scrollbar id="sb" range="100" visible="10"/></vgroup>
          </scrollgroup>
          <scrollcanvas id="sc" virtwidth="800" virtheight="600" notify="Paint"/>
        </vgroup>
      </pageview>
      <statusbar id="st"><item id="sti">Ready</item><item id="sti2" width="60">1 of 1</item></statusbar>
    </vgroup>
  </window>
  <window id="other" title="Other"><vgroup><button id="obtn" notify="Pressed">Other</button></vgroup></window>
  <dialog id="dlg" title="Dialog"><vgroup><button id="dbtn" notify="Pressed">OK</button></vgroup></dialog>
</application>]]

local WIDGETS = {
  "btn", "chk", "cho", "rad", "ent", "sli", "pro", "bus", "img", "kes", "pcol", "pfil", "ppat", "pfon", "cmb",
  "pages", "lv", "tv", "txt", "tvw", "ted", "html", "sg", "sb", "sc", "tb", "st", "obtn", "bal",
}
local LISTS = {"lv", "tv"}
local DRAGGED = {"sli", "sb"}
local KEYS = {"return", "escape", "tab", "up", "down", "left", "right", "home", "end", "page_up", "page_down",
              "backspace", "del", "space", "a", "f1"}
local QUALIFIERS = {"", "shift", "control", "alt", "shift control"}
local TEXTS = {"", "x", "storm", "ünï", string.rep("w", 300), "a\nb", "\27b bold", "<b>", "%s%d"}

-- What the script may set: an element, an attribute and a value maker.
local function number(low, high) return function() return math.random(low, high) end end
local function text() return TEXTS[math.random(#TEXTS)] end
local function flag() return math.random(2) == 1 end
local SETS = {
  {"ent", "Text", text}, {"ent", "CursorPos", number(-5, 400)}, {"sli", "Level", number(-100, 100)},
  {"sli", "Min", number(-100, 100)}, {"sli", "Max", number(-100, 100)}, {"chk", "Selected", flag},
  {"cho", "Active", number(-3, 5)}, {"rad", "Active", number(-3, 5)}, {"pro", "Level", number(-10, 200)},
  {"pro", "Max", number(-10, 200)}, {"lv", "Active", number(-3, 10)}, {"pages", "Active", number(-2, 4)},
  {"txt", "Text", text}, {"tvw", "Text", text}, {"ted", "Text", text}, {"ted", "CursorPos", number(-5, 400)},
  {"ted", "Bold", flag}, {"html", "Contents", text}, {"sb", "Range", number(-10, 1000)},
  {"sb", "Level", number(-10, 1000)}, {"sb", "Visible", number(-10, 200)}, {"sc", "VirtWidth", number(-10, 5000)},
  {"sc", "VirtHeight", number(-10, 5000)}, {"cmb", "Value", text}, {"pcol", "RGB", text}, {"img", "Brush", number(-1, 9)},
  {"sti", "Text", text}, {"tb2", "Selected", flag}, {"tb1", "Disabled", flag}, {"main", "Title", text},
  {"other", "Open", flag}, {"btn", "Disabled", flag}, {"lv", "Disabled", flag}, {"ted", "Hide", flag},
  {"pro", "Hide", flag},
  {"tv", "Active", function() return ({"Off", "lf1", "nd", "lf3", "nd2"})[math.random(5)] end},
}
-- Row methods with arguments in and out of range.
local CALLS = {
  function() return "lv", "Insert", ({"Top", "Bottom", "Sorted", "Active", math.random(-2, 9)})[math.random(5)], -1,
                    text(), "1", tostring(math.random(99)) end,
  function() return "lv", "Remove", ({"First", "Last", "Active", math.random(-2, 9)})[math.random(4)] end,
  function() return "lv", "Sort" end,
  function() return "lv", "Edit", math.random(-1, 6), math.random(-1, 3) end,
  function() return "lv", "Exchange", math.random(-1, 6), math.random(-1, 6) end,
  function() return "lv", "Move", math.random(-1, 6), math.random(-1, 6) end,
  function() return "lv", "Select", "All", ({"On", "Off", "Toggle"})[math.random(3)] end,
  function() return "lf1", "Edit", math.random(-1, 2) end,
  function() return "nd", "Edit" end,
  function() return "tv", "Open", ({"nd", "nd2", "Root"})[math.random(3)] end,
  function() return "tv", "Close", ({"nd", "nd2", "Root"})[math.random(3)] end,
  function() return "ted", "Clear" end,
}

local comparators = {
  function(m) return m.entry1 < m.entry2 and -1 or m.entry1 > m.entry2 and 1 or 0 end,
  function() return math.random(-1, 1) end,
  function() error("no order", 0) end,
}
local compare = comparators[1]
local handled = 0
InstallEventHandler{Ferrolin = function(m)
  handled = handled + 1
  if m.attribute == "CompareItems" then return compare(m) end
  if m.attribute == "Paint" and m.brush then
    SelectBrush(m.brush)
    Clear(0x204080)
  end
end}

local function pick(list) return list[math.random(#list)] end

local ACTIONS = {
  function() robot.Click(pick(WIDGETS)) end,
  function() robot.Key(pick(WIDGETS), pick(KEYS), pick(QUALIFIERS)) end,
  function() robot.Type(pick({"ent", "ted", "lv", "tv", "cmb"}), pick(TEXTS)) end,
  function() robot.Drag(pick(DRAGGED), math.random(-20, 1200)) end,
  function() robot.Wheel(pick(WIDGETS), math.random(-6, 6)) end,
  function() robot.Row(pick(LISTS), math.random(-1, 8), math.random(-1, 3), flag(), pick(QUALIFIERS)) end,
  function()
    local id = pick(WIDGETS)
    local x, y = math.random(-5, 300), math.random(-5, 200)
    robot.Mouse(id, x, y, "leftdown")
    robot.Mouse(id, x + math.random(-80, 80), y + math.random(-80, 80), "move")
    robot.Mouse(id, x + math.random(-80, 80), y + math.random(-80, 80), "leftup")
  end,
  function() robot.Point(pick(WIDGETS), math.random(-5, 300), math.random(-5, 200)) end,
  function()
    local row = pick(SETS)
    tiko.Set(row[1], row[2], row[3]())
  end,
  function() tiko.DoMethod(pick(CALLS)()) end,
  function() compare = pick(comparators) end,
  function() robot.Resize("main", math.random(120, 900), math.random(100, 700)) end,
  function() robot.Menu({window = "main", label = pick({"File/Open", "File/Toggle"})}) end,
}

local total, failed = 0, 0
for seed = firstSeed, firstSeed + seeds - 1 do
  math.randomseed(seed)
  tiko.CreateApp(DESCRIPTION)
  robot.ClearInput()
  for _ = 1, actions do
    local ok = pcall(pick(ACTIONS))
    total = total + 1
    if not ok then failed = failed + 1 end
    -- Requesters answer at once; events are handled as they come.
    robot.ClearRequests()
    if math.random(8) == 1 then T.drain() end
  end
  T.drain()
  tiko.FreeApp()
  T.eq(HeldMemory(), held, "seed " .. seed .. ": everything freed")
end
T.ok(handled > 0, "the storm reached the script's handler")
T.ok(failed < total, "most actions were accepted")
print(string.format("storm: seeds %d-%d, %d actions, %d raised (refused arguments), %d events handled", firstSeed,
                    firstSeed + seeds - 1, total, failed, handled))
