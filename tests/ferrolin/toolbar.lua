-- The toolbar through the host's loop and the robot: the add-on version rule,
-- Normal, Toggle and Radio buttons by pointer clicks and by Set/Get (with and
-- without notifying), a disabled button staying silent, the button under the
-- pointer reported by index (the robot) and by id (the script), its tooltip,
-- the statusbar's help text shown and restored, one selected button per radio
-- group whatever the description selects, and the three view modes in a
-- row and in a column, with a picture of each.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local dir = os.getenv("KS_TEST_DATA") or "/tmp"
local icons = dofile(os.getenv("KS_TESTLIB"):gsub("testing%.lua$", "toolbar_icons.lua"))(40)

local kHover, kButtonBox, kTextContents = 0xF76B0274, 0xF76B02F0, 0x8042F8DC
local took = T.eventLog(function(msg) return msg.id .. "." .. msg.attribute .. "=" .. tostring(msg.triggervalue) end)

local function description(mode, horiz, extra)
  local b = function(id, icon, label, attrs)
    return string.format('<button id="%s" icon="%d" %s>%s</button>', id, icons[icon], attrs or "", label)
  end
  local bar = string.format('<toolbar id="tools" viewmode="%s" horiz="%s">%s%s%s%s%s%s%s</toolbar>', mode, horiz,
    b("new", "new", "New", 'tooltip="Make a new document" help="Starts an empty document"'),
    b("open", "open", "Open", 'disabled="true" help="Opens a file"'),
    b("bold", "bold", "Bold", 'type="Toggle" tooltip="Bold type" help="Sets the marked text in bold type"'),
    b("italic", "italic", "Italic", 'type="Toggle"'),
    b("left", "left", "Left", 'type="Radio" help="Aligns lines to the left"'),
    b("centre", "centre", "Centre", 'type="Radio" selected="true"'),
    b("right", "right", "Right", 'type="Radio"'))
  local contents = '<textview id="body">Some text to edit.</textview>'
  local root = horiz == "true" and "vgroup" or "hgroup"
  return string.format([[
<application>
  <window id="main" title="Toolbar %s" width="520">
    <%s>%s%s%s</%s>
  </window>
</application>]], mode, root, bar, contents, extra or "", root)
end
local statusbar = '<statusbar id="status"><item id="s1">Ready</item><item id="s2" width="80">Ln 1</item></statusbar>'

-- The add-on version rule: the revision is compared as a number.
for _, case in ipairs{{26, 9, false}, {26, 17, true}, {27, 0, true}, {25, 40, false}} do
  robot.SetAddOn("TheBar.mcc", 1, case[1], case[2])
  if case[3] then
    tiko.CreateApp(description("TextGfx", "true"))
    tiko.FreeApp()
  else
    T.fails("This program needs at least TheBar.mcc 26.17!", tiko.CreateApp, description("TextGfx", "true"))
  end
end
robot.SetAddOn("TheBar.mcc", 0)
T.fails("This program needs at least TheBar.mcc 26.17!", tiko.CreateApp, description("TextGfx", "true"))
robot.SetAddOn("TheBar.mcc", 1, 26, 22)

tiko.CreateApp(description("TextGfx", "true", statusbar))
took()
local bar = robot.Object("tools")
local order = {new = 0, open = 1, bold = 2, italic = 3, left = 4, centre = 5, right = 6}
local function box(id)
  local i = order[id]
  return robot.Method(bar, kButtonBox, i, 0), robot.Method(bar, kButtonBox, i, 1),
    robot.Method(bar, kButtonBox, i, 2), robot.Method(bar, kButtonBox, i, 3)
end
local function click(id)
  local x, y, w, h = box(id)
  robot.Mouse("tools", x + w // 2, y + h // 2, "leftdown")
  robot.Mouse("tools", x + w // 2, y + h // 2, "leftup")
  return took()
end
local function selected(ids)
  local s = {}
  for _, id in ipairs(ids or {"bold", "italic", "left", "centre", "right"}) do s[#s + 1] = tiko.Get(id, "Selected") end
  return table.concat(s)
end

T.eq(tiko.Get("bold", "class"), "Toolbarbutton", "class of a toolbar button")
T.eq(selected(), "00010", "the description's states")

-- Clicks: a Normal button reports Pressed, a Toggle one Selected when it becomes 1 (switched
-- off it is silent, though Get reads 0), a Radio one only the button chosen (the one it replaces goes quietly), a disabled one nothing.
local clicks = {
  {"new", "new.Pressed=0", "00010"},
  {"bold", "bold.Selected=1", "10010"},
  {"bold", "", "00010"},
  {"italic", "italic.Selected=1", "01010"},
  {"right", "right.Selected=1", "01001"},
  {"right", "", "01001"},
  {"left", "left.Selected=1", "01100"},
  {"open", "", "01100"},
}
for _, case in ipairs(clicks) do
  T.eq(click(case[1]), case[2], "click on " .. case[1])
  T.eq(selected(), case[3], "states after a click on " .. case[1])
end
-- The robot's click on a button by name is a click at its middle.
local function clickByName(id)
  robot.Click(id)
  return took()
end
T.eq(clickByName("italic"), "", "the robot's click by name (switched off: silent)")
T.eq(clickByName("italic"), "italic.Selected=1", "the robot's second click by name")
T.eq(clickByName("open"), "", "the robot's click on a disabled button")
-- A press let go beside the button is no click (the pointer ends over Right: only the report of it).
local x, y, w, h = box("bold")
robot.Mouse("tools", x + 2, y + 2, "leftdown")
robot.Mouse("tools", x + w + 200, y + 2, "move")
robot.Mouse("tools", x + w + 200, y + 2, "leftup")
T.eq(took(), "tools.=right", "a press let go elsewhere")

-- Set and Get through the bar's methods.
local sets = {
  {{"bold", "Selected", true}, "bold.Selected=1", "11100"},
  {{"bold", "nonotify", 1, "Selected", false}, "", "01100"},
  {{"centre", "Selected", 1}, "centre.Selected=1", "01010"},
  {{"centre", "Selected", 0}, "", "01010"}, -- the chosen button of a radio group stays chosen
  {{"italic", "Selected", 0}, "", "00010"}, -- switched off: no event
}
for i, case in ipairs(sets) do
  tiko.Set(table.unpack(case[1]))
  T.eq(took(), case[2], "set " .. i)
  T.eq(selected(), case[3], "states after set " .. i)
end
T.eq(tiko.Get("open", "Disabled"), 1, "disabled from the description")
tiko.Set("open", "Disabled", false)
T.eq(tiko.Get("open", "Disabled"), 0, "enabled by Set")
T.eq(click("open"), "open.Pressed=0", "an enabled button reports")
tiko.Set("new", "Disabled", 1)
T.eq(click("new"), "", "a disabled button is silent")
tiko.Set("new", "Disabled", 0)
T.fails('Attribute "Icon" not recognized for this class!', tiko.Set, "new", "Icon", 3)

-- The button under the pointer: its index on the bar, its id in the script's event, its Help in
-- the statusbar's first item (the item's own Text where there is none), its tooltip after a rest.
local moves = {
  {"bold", 2, "tools.=bold", "Sets the marked text in bold type", "Bold type"},
  {"italic", 3, "tools.=italic", "Ready", ""},
  {"new", 0, "tools.=new", "Starts an empty document", "Make a new document"},
  {"open", 1, "tools.=open", "Opens a file", ""},
  {nil, -1, "tools.=(none)", "Ready", ""},
}
for _, case in ipairs(moves) do
  if case[1] then
    local bx, by, bw, bh = box(case[1])
    robot.Mouse("tools", bx + bw // 2, by + bh // 2)
  else
    robot.Mouse("body", 5, 5)
  end
  T.eq(took(), case[3], "hover report")
  T.eq(robot.Get("tools", kHover), case[2], "index under the pointer")
  T.eq(robot.Get("s1", kTextContents, "text"), case[4], "statusbar text")
  robot.Clock(600)
  robot.Pump()
  T.eq(robot.Tooltip(), case[5], "tooltip")
end
T.eq(tiko.Get("s1", "Text"), "Ready", "the item's own text")
local bx, by, bw, bh = box("bold")
robot.Mouse("tools", bx + bw // 2, by + bh // 2)
took()
robot.Screenshot(dir .. "/toolbar_help.png", "main")
tiko.Set("s1", "Text", "Saved")
robot.Mouse("body", 5, 5)
T.eq(robot.Get("s1", kTextContents, "text"), "Saved", "the item's text as the script last set it")
tiko.FreeApp()

-- A radio group has one selected button at most: where a description selects several, the last one
-- wins; a script's Set of another one then leaves it alone in its group. Two runs of Radio buttons
-- parted by a Normal one are two groups.
local groups = {
  -- the buttons the description selects, the states of a b c x y, the states after Set of a
  {"a c", "00100", "10000"},
  {"a b c", "00100", "10000"},
  {"a b x y", "01001", "10001"},
  {"c x", "00110", "10010"},
  {"b", "01000", "10000"},
  {"", "00000", "10000"},
}
for _, case in ipairs(groups) do
  local buttons = {}
  for _, id in ipairs{"a", "b", "c", "n", "x", "y"} do
    local chosen = (" " .. case[1] .. " "):find(" " .. id .. " ") and ' selected="true"' or ""
    buttons[#buttons + 1] = string.format('<button id="%s" type="%s"%s>%s</button>', id,
      id == "n" and "Normal" or "Radio", chosen, id:upper())
  end
  tiko.CreateApp(string.format([[
<application><window id="main" title="Groups">
  <vgroup><toolbar id="tools" viewmode="Text">%s</toolbar><textview>Contents</textview></vgroup>
</window></application>]], table.concat(buttons)))
  local radios = {"a", "b", "c", "x", "y"}
  T.eq(selected(radios), case[2], "radio buttons selected by the description: " .. case[1])
  tiko.Set("a", "Selected", 1)
  T.eq(selected(radios), case[3], "after Set of a, with " .. case[1] .. " selected by the description")
  tiko.FreeApp()
end

-- The three view modes, in a row and in a column: what a button shows and how large it is.
local function pictured(id)
  local px, py, pw, ph = box(id)
  local bl, bt = robot.Box("tools")
  for yy = py, py + ph - 1 do
    for xx = px, px + pw - 1 do
      if robot.Pixel("main", bl + xx, bt + yy) == 0x2C5FA8 then return true end
    end
  end
  return false
end
local sizes = {}
for _, mode in ipairs{"TextGfx", "Gfx", "Text"} do
  for _, horiz in ipairs{"true", "false"} do
    order = {new = 0, open = 1, save = 2}
    tiko.CreateApp(string.format([[
<application><window id="main" title="Toolbar %s">
  <%s>
    <toolbar id="tools" viewmode="%s" horiz="%s">
      <button id="new" icon="%d">New</button><button id="open" icon="%d" disabled="true">Open</button>
      <button id="save" icon="%d" type="Toggle" selected="true">Save</button>
    </toolbar>
    <textview>Contents</textview>
  </%s>
</window></application>]], mode, horiz == "true" and "vgroup" or "hgroup", mode, horiz, icons.new, icons.open, icons.save,
      horiz == "true" and "vgroup" or "hgroup"))
    bar = robot.Object("tools")
    robot.Screenshot(string.format("%s/toolbar_%s_%s.png", dir, mode:lower(), horiz == "true" and "row" or "column"), "main")
    local x0, y0, w0, h0 = box("new")
    local x1, y1 = box("open")
    if horiz == "true" then
      T.ok(x1 > x0 and y1 == y0, mode .. ": buttons in a row")
    else
      T.ok(y1 > y0 and x1 == x0, mode .. ": buttons in a column")
    end
    T.eq(pictured("save"), mode ~= "Text", mode .. ": the picture shown")
    sizes[mode .. horiz] = {w0, h0}
    tiko.FreeApp()
  end
end
-- Picture and text stand one above the other: taller than either alone.
T.ok(sizes.TextGfxtrue[2] > sizes.Gfxtrue[2] and sizes.TextGfxtrue[2] > sizes.Texttrue[2], "heights by mode")
T.ok(sizes.Gfxtrue[1] < sizes.TextGfxtrue[1], "a picture alone is narrower than with its label")
T.pictures(dir, {"toolbar_help.png", "toolbar_textgfx_row.png", "toolbar_gfx_row.png", "toolbar_text_row.png",
  "toolbar_textgfx_column.png", "toolbar_gfx_column.png", "toolbar_text_column.png"})

-- A long bar: a press and release at a button's middle reach that button wherever it stands in the
-- bar, a toggle button among them flips, and a button disabled at run time stays silent.
local long = {}
for i = 0, 199 do
  long[#long + 1] = string.format('<button id="t%d" %s>Tool %d</button>', i, i == 120 and 'type="Toggle"' or "", i)
end
tiko.CreateApp('<application><window id="main" title="Long bar" width="500"><vgroup><toolbar id="tools" viewmode="Text">' ..
               table.concat(long) .. '</toolbar></vgroup></window></application>')
took()
bar = robot.Object("tools")
local function clickButton(i)
  local x, y, w, h = robot.Method(bar, kButtonBox, i, 0), robot.Method(bar, kButtonBox, i, 1),
    robot.Method(bar, kButtonBox, i, 2), robot.Method(bar, kButtonBox, i, 3)
  T.ok(w > 0 and h > 0, "button " .. i .. " has a box")
  robot.Mouse("tools", x + w // 2, y + h // 2, "leftdown")
  robot.Mouse("tools", x + w // 2, y + h // 2, "leftup")
  return took()
end
local longClicks = {
  {0, "t0.Pressed=0"},
  {1, "t1.Pressed=0"},
  {99, "t99.Pressed=0"},
  {120, "t120.Selected=1"},
  {120, ""}, -- switched off again: no report
  {121, "t121.Pressed=0"},
  {150, "t150.Pressed=0"},
}
for _, case in ipairs(longClicks) do T.eq(clickButton(case[1]), case[2], "a click on button " .. case[1] .. " of 200") end
tiko.Set("t99", "Disabled", 1)
T.eq(clickButton(99), "", "a button disabled at run time stays silent")
T.eq(clickButton(98), "t98.Pressed=0", "its neighbour still takes a click")
tiko.FreeApp()
