-- Descriptions: what the parser, the construction and the registry accept and refuse, each
-- refusal with its exact message (line numbers included), and that a refused description
-- leaves nothing behind.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")

local function app(body) return "<application>\n" .. body .. "\n</application>" end
local function window(body) return app('<window id="w">\n<vgroup>\n' .. body .. '\n</vgroup>\n</window>') end

-- About 160 KB of lines before the fault: a long description reaches the parser in pieces, and the line is
-- still counted from the start.
local filler = string.rep("<text>filler</text>\n", 8000)

-- Descriptions that must fail, with their messages.
local refused = {
  {"", "Need at least one <window> element!"},
  {"<application>", "XML declarations are not balanced!"},
  {"<application><window></application>", "Error parsing XML: mismatched tag (line: 1)"},
  {"<window/>", "<application> element expected in line 1!"},
  {"<application/><application/>", "Error parsing XML: junk after document element (line: 1)"},
  {app("<dialog><vgroup><text/></vgroup></dialog>"), "Need at least one <window> element!"},
  {app("<window>\n<button/>\n</window>"), "<vgroup> or <hgroup> expected! (line 3)"},
  {app("<vgroup/>"), "<window>, <accelerator>, <menubar>, <menu> or <menuitem> element expected in line 2!"},
  {app("<menubar><item/></menubar><window><vgroup><text/></vgroup></window>"), "<menu> element expected in line 2!"},
  {app("<menubar><menu><menu><menu><item/></menu></menu></menu></menubar>"), "Submenus must not have own submenus!"},
  {window("<radio/>"), "Need at least one <item> element! (line 4)"},
  {window('<choice><item id="x">a</item></choice>'), 'Unknown attribute "id" in line 4!'},
  {window("<button>a\\n  b</button>"), "Invalid characters used in element! (line 4)"},
  {window("<button>a\\x</button>"), "Unknown escape code! (line 4)"},
  {window("stray text"), "Syntax error in line 4!"},
  {window("<text><button/></text>"), "This element is not allowed here! (line 4)"},
  {window("<frobnicate/>"), 'Unknown element <frobnicate> in line 4!'},
  {window(filler .. "<frobnicate/>"), 'Unknown element <frobnicate> in line 8004!'},
  {window(filler .. '<button blink="1"/>'), 'Unknown attribute "blink" in line 8004!'},
  {window(filler .. "<text>a</vgroup>"), "Error parsing XML: mismatched tag (line: 8004)"},
  {window('<button weight="x" blink="1"/>'), 'Unknown attribute "blink" in line 4!'},
  {window('<slider notify="Level;Blink"/>'), 'Unknown notification "Blink" in line 4!'},
  {window('<slider notify="Level; level"/>'), 'Double notification on event type "level"!'},
  {window('<text id="a"/><text id="A"/>'), 'ID "A" already used by this application!'},
  {window('<image/>'), 'Attribute "Brush" (line 4) is required for this class!'},
  {window('<image brush="99"/>'), 'Error creating TIKO object "Image"!'},
  {window('<button icon="98">x</button>'), "Error obtaining graphics data from brush 98!"},
  {window('<vgroup color="FF8000"><text/></vgroup>'), "Invalid color specification!"},
  {window('<pageview mode="Sideways"><vgroup><text/></vgroup></pageview>'), 'Unknown value "Sideways" for this tag!'},
  {window("<listview/>"), "Expected a <column> element! (line 4)"},
  {window('<listview><column><item>a</item></column><column/></listview>'),
   "<item> elements per <column> must be balanced! (line 4)"},
  {app('<window><vgroup><text/></vgroup><vgroup><text/></vgroup></window>'),
   "Root element of window must be just a single group!"},
  {app('<window></window>'), "Need at least one group element inside <window>!"},
  {window("<vgroup/>"), "Need at least one widget element per group!"},
  {window('<colgroup columns="3"><text/><text/><text/><text/><text/></colgroup>'), "<colgroup> is not balanced!"},
  {window("<colgroup><text/></colgroup>"), "<colgroup> does not defined any columns!"},
  {window("<vgroup><statusbar><item>s</item></statusbar></vgroup>"),
   "<statusbar> must always be the last element of the window's root group!"},
  {window("<text/><toolbar><button>b</button></toolbar>"),
   "<toolbar> must always be the first element of the window's root group!"},
  {window("<toolbar/>"), "Expected a <button> element! (line 4)"},
  {window('<toolbar><button icon="97">b</button></toolbar>'), "Error obtaining graphics data from brush 97!"},
  {window('<toolbar><button type="Sticky">b</button></toolbar>'), 'Unknown value "Sticky" for this tag!'},
  {app('<menu id="m" title="M"><item>x</item></menu><window menubar="m"><vgroup><text/></vgroup></window>'),
   'TIKO object "m" is not a <menubar> instance!'},
  {app('<menubar id="b"><menu><item>x</item></menu></menubar>' ..
       '<window menubar="b"><vgroup><text/></vgroup></window><window menubar="b"><vgroup><text/></vgroup></window>'),
   'Menubar object "b" has already been used!'},
  {app('<window menubar="nothing"><vgroup><text/></vgroup></window>'), 'Cannot find TIKO object "nothing"!'},
  {app('<window id="w" parent="w"><vgroup><text/></vgroup></window><window><vgroup><text/></vgroup></window>'),
   'Object "w" is no valid parent!'},
  {app('<window defaultobject="none"><vgroup><text/></vgroup></window>'), 'Cannot find TIKO object "none"!'},
  {app('<menubar id="e"/><window><vgroup><text/></vgroup></window>'), "Menubar needs at least one <menu> element!"},
  {window('<dialog/>'), 'Unknown element <dialog> in line 4!'},
  {app('<dialog open="true"><vgroup><text/></vgroup></dialog><window><vgroup><text/></vgroup></window>'),
   'Unknown attribute "open" in line 2!'},
}
for i, case in ipairs(refused) do
  T.fails(case[2], tiko.CreateApp, case[1])
  T.eq(HeldMemory(), 0, "case " .. i .. " leaves no memory held")
end

-- 63 open elements parse (the application and a scroll group's virtual group count); one more does not.
local function nested(groups)
  return app("<window><scrollgroup>" .. string.rep("<vgroup>", groups) .. "<text/>" ..
             string.rep("</vgroup>", groups) .. "</scrollgroup></window>")
end
tiko.CreateApp(nested(58))
T.fails("Too many nesting levels!", tiko.CreateApp, nested(59))

-- What a description gives comes back through Get; Set changes it.
tiko.CreateApp(app([[
  <menubar id="bar"><menu title="_File"><item id="open" help="Opens">_Open</item><submenu title="Recent"><item id="r1">One</item></submenu></menu></menubar>
  <menuitem id="loose">Loose</menuitem>
  <window id="main" title="Main" menubar="bar" defaultobject="name">
    <vgroup>
      <text id="t">  Hello
         World  </text>
      <textentry id="name" maxlen="20">Alice</textentry>
      <choice id="ch" active="1"><item>Red</item><item>Green</item></choice>
      <radio id="r"><item>A</item><item>B</item></radio>
      <checkbox id="cb">Check</checkbox>
      <button id="b" userdata="from xml" notifydata="nd">Press</button>
      <slider id="s" min="1" max="9" level="4"/>
      <listview id="lv"><column title="C"><item>x</item></column></listview>
    </vgroup>
  </window>
  <window id="other" title="Other" open="false"><vgroup><label id="l">L</label></vgroup></window>
]]))
local gets = {
  {"t", "Text", "Hello World "},
  {"name", "Text", "Alice"},
  {"ch", "Active", 1},
  {"r", "Active", 0},
  {"cb", "Selected", 0},
  {"s", "Level", 4},
  {"s", "Max", 9},
  {"main", "Title", "Main"},
  {"other", "Open", 0},
  {"main", "Open", 1},
  {"main", "DefaultObject", "name"},
  {"open", "Help", "Opens"},
  {"open", "class", "Menuitem"},
  {"r1", "class", "Menuitem"},
  {"lv", "class", "Listview"},
  {"b", "userdata", "from xml"},
  {"b", "notifydata", "nd"},
  {"l", "Text", "L"},
}
for _, g in ipairs(gets) do T.eq(tiko.Get(g[1], g[2]), g[3], g[1] .. "." .. g[2]) end
T.eq(tiko.HaveObject("MAIN"), 1, "ids ignore case")
T.eq(tiko.HaveObject("loose"), 1, "a menu item under the application is a dynamic object")
T.eq(tiko.HaveObject("nope"), 0, "unknown id")

tiko.Set("name", "Text", "Bob", "Disabled", true)
tiko.Set("s", "Level", 7)
tiko.Set("cb", "Selected", 1)
tiko.Set("ch", "Active", "Next")
tiko.Set("b", "userdata", {answer = 42})
tiko.Set("t", "Text", "Changed")
local sets = {
  {"name", "Text", "Bob"}, {"name", "Disabled", 1}, {"s", "Level", 7}, {"cb", "Selected", 1}, {"ch", "Active", 0},
  {"t", "Text", "Changed"},
}
for _, g in ipairs(sets) do T.eq(tiko.Get(g[1], g[2]), g[3], "after Set: " .. g[1] .. "." .. g[2]) end
T.eq(tiko.Get("b", "userdata").answer, 42, "a userdata value of any type")

local badSets = {
  {{"nope", "Text", "x"}, 'Cannot find TIKO object "nope"!'},
  {{"name", "Blink", 1}, 'Attribute "Blink" not recognized for this class!'},
  {{"name", "Text", "a\nb"}, "Invalid characters used in string parameter!"},
  {{"ch", "Active", "Sideways"}, 'Unknown value "Sideways" for this tag!'},
  {{"main", "ActiveObject", "ghost"}, 'Cannot find TIKO object "ghost"!'},
  {{"s", "ContextMenu", "bar"}, 'TIKO object "bar" is not a <menu> instance!'},
}
for _, c in ipairs(badSets) do T.fails(c[2], tiko.Set, table.unpack(c[1])) end
T.fails('Attribute "Frame" not recognized for this class!', tiko.Get, "t", "Frame")
local many = {"s"}
for _ = 1, 65 do many[#many + 1] = "Level"; many[#many + 1] = 1 end
T.fails("Too many arguments! (error 1193)", tiko.Set, table.unpack(many))

-- Objects made and freed at run time.
T.fails("You need to specify a parent for this object!", tiko.CreateObject, '<button id="nb">New</button>')
tiko.CreateObject('<button id="nb">New</button>', "main")
T.eq(tiko.Get("nb", "Text"), "New", "a detached button")
T.fails('Object "t" is no valid parent!', tiko.CreateObject, '<button id="x">X</button>', "t")
T.fails('ID "nb" already used by this application!', tiko.CreateObject, '<button id="nb">Again</button>', "main")
T.eq(HeldMemory("tikoobj") > 0, true, "records held")
tiko.FreeObject("nb")
T.eq(tiko.HaveObject("nb"), 0, "freed")
-- Ids of lengths around the point where the record's own room for the folded
-- id gives way to the id's block: found ignoring case, an id in use refused,
-- a longer one not found, gone once freed.
for _, id in ipairs{"k", string.rep("Ab", 7) .. "c", string.rep("Ab", 8), string.rep("aB", 8) .. "c", string.rep("Xy", 40)} do
  tiko.CreateObject(string.format('<button id="%s">x</button>', id), "main")
  T.eq(tiko.HaveObject(id:upper()), 1, id .. " found in capitals")
  T.fails(string.format('ID "%s" already used by this application!', id:lower()), tiko.CreateObject,
          string.format('<button id="%s">x</button>', id:lower()), "main")
  T.eq(tiko.HaveObject(id .. "b"), 0, id .. " with a letter more is not found")
  tiko.FreeObject(id:lower())
  T.eq(tiko.HaveObject(id), 0, id .. " freed")
end
-- An element given its id twice (the attribute's name in two cases) is known by
-- the later one, a short id after a long one and the other way round.
for _, ids in ipairs{{"twice", string.rep("Lo", 12)}, {string.rep("Lo", 12), "twice"}} do
  tiko.CreateObject(string.format('<button id="%s" ID="%s">x</button>', ids[1], ids[2]), "main")
  T.eq(tiko.HaveObject(ids[2]), 1, ids[2] .. " names the button")
  T.eq(tiko.HaveObject(ids[1]), 0, ids[1] .. " names nothing")
  tiko.FreeObject(ids[2])
  T.eq(tiko.HaveObject(ids[2]), 0, ids[2] .. " freed")
end
T.fails('Cannot find TIKO object "main"!', tiko.FreeObject, "main")
T.fails('Cannot find TIKO object "nope"!', tiko.FreeObject, "nope")
T.fails("Cannot free object while it is still attached!", tiko.FreeObject, "bar")
T.fails("Wrong usage or parameters for this command! (error 1055)", tiko.CreateDialog, '<window id="d1"><vgroup><text/></vgroup></window>')
tiko.CreateDialog('<dialog id="d2" title="D"><vgroup><text/></vgroup></dialog>', "main")
T.eq(tiko.Get("d2", "class"), "Dialog", "a dialog")
tiko.FreeDialog("d2")
T.eq(tiko.HaveObject("d2"), 0, "dialog freed")
tiko.CreateObject('<dialog id="d3"><vgroup><text/></vgroup></dialog>')
tiko.FreeObject("d3")
T.fails("Too many arguments! (error 1193)", tiko.FreeObject, "loose", 2)

tiko.FreeApp()
T.eq(HeldMemory(), 0, "FreeApp leaves no memory held")
tiko.FreeApp()

-- Size limits: a given Width is the least width, never below the widget's own; FixWidth holds it.
Require("robot")
tiko.CreateApp(app([[<window id="sw"><vgroup>
  <hgroup><text id="wide" width="300">w</text><hspace/></hgroup>
  <hgroup><text id="narrow" width="1">narrow text</text><hspace/></hgroup>
  <hgroup><text id="plain">narrow text</text><hspace/></hgroup>
  <hgroup><rectangle id="fixed" width="40" fixwidth="true"/><rectangle/></hgroup>
</vgroup></window>]]))
local function width(id) local _, _, w = robot.Box(id) return w end
T.ok(width("wide") >= 300, "a given least width (" .. width("wide") .. ")")
T.eq(width("narrow"), width("plain"), "a least width below the widget's own keeps the widget's")
T.eq(width("fixed"), 40, "a fixed width")
robot.Resize("sw", 800, 300)
T.eq(width("fixed"), 40, "a fixed width stays when the window grows")
tiko.FreeApp()

-- Text alignment, group colours, shortcut markers, the check box's key and the scrollbar that
-- follows its target.
tiko.CreateApp(app([[<window id="aw"><vgroup>
  <textview id="tv" align="Center">centred</textview>
  <text id="tx" align="Right">right</text>
  <vgroup id="coloured" color="#FF8000"><rectangle id="inside" width="20" height="20"/></vgroup>
  <vgroup id="right" halign="Right" valign="Bottom"><text>a much wider line of text than twenty pixels</text><rectangle id="corner" width="20" height="20" fixwidth="true" fixheight="true"/></vgroup>
  <radio id="rd"><item>_One</item><item>T_wo</item></radio>
  <checkbox id="ck">_Tea _and cake</checkbox>
  <hgroup><listview id="lst"><column><item>a</item></column></listview><scrollbar id="sb" target="lst" range="500"/></hgroup>
</vgroup></window>
<menubar id="mb2"><menu id="m2" title="_Edit"><item>x</item></menu></menubar>]]))
T.eq(tiko.Get("tv", "Align"), "Center", "a text view's alignment")
T.eq(robot.Get("tv", 0x80423C0A, "text"), "P=\27c", "is the layer's list format")
tiko.Set("tv", "Align", "Right")
T.eq(robot.Get("tv", 0x80423C0A, "text"), "P=\27r", "set again")
T.eq(robot.Get("tx", 0x8042566D, "text"), "\27r", "a text's alignment is its pre-parse code")
local gl, gt, gw, gh = robot.Box("coloured")
robot.Screenshot((os.getenv("KS_TEST_DATA") or "/tmp") .. "/descriptions_colours.png", "aw")
T.eq(robot.Pixel("aw", gl + 2, gt + gh - 2), 0xFF8000, "a group's colour fills its background")
robot.Resize("aw", 400, 400)
local rl, rt, rw, rh = robot.Box("right")
local cl, ct, cw, ch = robot.Box("corner")
T.eq(cw .. "x" .. ch, "20x20", "a fixed rectangle")
T.ok(cl + cw >= rl + rw - 4 and cl > rl + 20, "HAlign Right puts it at the right (" .. cl .. " in " .. rl .. ".." .. rl + rw .. ")")
T.ok(ct + ch >= rt + rh - 4, "VAlign Bottom puts what is left at the bottom")
T.eq(robot.Get("ck", 0x8042120B), string.byte("t"), "the check box's key is the character after its first underscore")
T.eq(tiko.Get("m2", "Title"), "Edit", "a menu title cannot show a shortcut: the marker goes")
robot.Pump()
local _, _, _, listHeight = robot.Box("lst")
T.eq(robot.Get("sb", 0x8042FEA6), listHeight, "the scrollbar shows as much as its target is high")
tiko.FreeApp()

-- A window's Margin is the inner spacing of its root group.
tiko.CreateApp(app('<window id="mw" margin="17"><vgroup id="mroot"><text>m</text></vgroup></window>'))
T.eq(robot.Get("mroot", 0x804228F8), 17, "Margin sets the root group's inner spacing")
tiko.FreeApp()
