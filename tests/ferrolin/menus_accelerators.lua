-- Menus, accelerators, context menus and the statusbar through the host's
-- loop and the robot: accelerator keys with their modifier words, menu
-- shortcuts that combine keys (bound on the window) or are the toolkit's own,
-- toggle and radio items, a context menu given in the description reporting
-- the picked item's id, the add-on version rule, statusbar item widths.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local dir = os.getenv("KS_TEST_DATA") or "/tmp"

local took = T.eventLog(function(msg) return msg.id .. "." .. msg.attribute .. "=" .. tostring(msg.triggervalue) end)

-- The add-on version rule, on the text editor's add-on (at least 15.48): the revision is a number,
-- so 15.9 is older than 15.48 (the toolbar's 26.9 / 26.17 / 27.0 are checked by the units).
local function editor()
  return '<application><window id="main" title="Ed"><vgroup><texteditor id="ed"/></vgroup></window></application>'
end
for _, case in ipairs{{15, 9, false}, {15, 48, true}, {16, 0, true}, {14, 99, false}} do
  robot.SetAddOn("TextEditor.mcc", 1, case[1], case[2])
  if case[3] then
    tiko.CreateApp(editor())
    tiko.FreeApp()
  else
    T.fails("This program needs at least TextEditor.mcc 15.48!", tiko.CreateApp, editor())
  end
end
robot.SetAddOn("TextEditor.mcc", 1, 15, 56)

tiko.CreateApp([[
<application>
  <menubar id="bar">
    <menu title="File">
      <item id="save" shortcut="Ctrl+S">Save</item>
      <item id="saveas" shortcut="Ctrl+Shift+S">Save as</item>
      <item id="quit" shortcut="RawCtrl+Q">Quit</item>
      <item id="print" disabled="true">Print</item>
    </menu>
    <menu title="View">
      <item id="wrap" type="Toggle">Word wrap</item>
      <item id="small" type="Radio">Small</item>
      <item id="medium" type="Radio" selected="true">Medium</item>
      <item id="large" type="Radio">Large</item>
    </menu>
  </menubar>
  <menu id="ctx" title="Entry"><item id="cut">Cut</item><item>Nameless</item></menu>
  <accelerator id="keys">
    <item id="find" mod="Cmd">f</item>
    <item id="sel" mod="Ctrl;Shift">a</item>
    <item id="go" mod="None">Enter</item>
    <item mod="Ctrl">k</item>
    <item id="first" mod="None">home</item>
  </accelerator>
  <window id="main" title="Menus" menubar="bar" accelerator="keys" width="420">
    <vgroup>
      <textentry id="name" contextmenu="ctx"/>
      <button id="ok">OK</button>
      <choice id="kind" contextmenu="ctx"><item>Plain</item><item>Bold</item></choice>
      <statusbar id="status">
        <item id="s1" width="120">Ready</item><item id="s2" width="60">Ln 1</item><item id="s3">UTF-8</item>
      </statusbar>
    </vgroup>
  </window>
</application>]])

-- Accelerator items: the words Mod gives, either command key for Cmd (and Ctrl, the command key
-- on this platform), "Enter" is the number pad's Enter; an item without a handler binds nothing.
local accelerators = {
  {"f", "lcommand", "find.Pressed=0"},
  {"f", "rcommand", "find.Pressed=0"},
  {"f", "control", "find.Pressed=0"},
  {"f", "", ""},
  {"a", "control shift", "sel.Pressed=0"},
  {"a", "control", ""},
  {"a", "shift", ""},
  {"enter", "", "go.Pressed=0"},
  {"return", "", ""},
  {"k", "control", ""},
}
for _, case in ipairs(accelerators) do
  robot.Key("main", case[1], case[2])
  T.eq(took(), case[3], "accelerator " .. case[2] .. " " .. case[1])
end

-- A focused text field takes its own keys first: Home moves its cursor and the window's Home
-- binding stays silent; a combination with the command key still reaches the window, and Home
-- is the window's again once the field has no focus.
T.settle()
tiko.Set("name", "Text", "")
took()
tiko.Set("main", "ActiveObject", "name")
robot.Type("name", "abc")
robot.Key("name", "home", "")
robot.Type("name", "X")
T.settle()
T.eq(tiko.Get("name", "Text"), "Xabc", "Home went to the field")
robot.Key("name", "f", "control")
T.eq(took(), "find.Pressed=0", "Ctrl+F still reaches the window from the field")
tiko.Set("name", "Text", "")
tiko.Set("main", "ActiveObject", "ok")
robot.Key("ok", "home", "")
T.eq(took(), "first.Pressed=0", "without a text field in focus, Home is the window's")

-- Menu shortcuts: Ctrl+S is the toolkit's own S; Ctrl+Shift+S and RawCtrl+Q are bound on the
-- window and shown as written ("Cmd+Shift+S", "Ctrl+Q"). Each fires the item's Selected once,
-- without opening the menu; a disabled item's pick reports nothing.
local SHORTCUT = 0x80422030
T.eq(robot.Get("save", SHORTCUT, "text"), "S", "Ctrl+S becomes the toolkit's shortcut S")
T.eq(robot.Get("saveas", SHORTCUT, "text"), "Cmd+Shift+S", "the combination is shown as written")
T.eq(robot.Get("quit", SHORTCUT, "text"), "Ctrl+Q", "RawCtrl is shown as Ctrl")
local shortcuts = {
  {"s", "lcommand", "save.Selected=0"},
  {"s", "control", "save.Selected=0"},
  {"s", "lcommand shift", "saveas.Selected=0"},
  {"s", "rcommand shift", "saveas.Selected=0"},
  {"s", "control shift", "saveas.Selected=0"},
  {"q", "control", "quit.Selected=0"},
  {"q", "lcommand", ""},
}
for _, case in ipairs(shortcuts) do
  robot.Key("main", case[1], case[2])
  T.eq(took(), case[3], "shortcut " .. case[2] .. " " .. case[1])
  T.eq((robot.Overlay("menu")), 0, "no menu opened")
end
robot.Menu("print")
T.eq(took(), "", "a disabled item reports nothing")

-- A toggle item ticks and unticks; radio items exclude each other, and a script cannot untick
-- the chosen one.
local radio = {
  {"wrap", "wrap.Selected=1", {wrap = 1}},
  {"wrap", "wrap.Selected=0", {wrap = 0}},
  {"small", "small.Selected=1", {small = 1, medium = 0, large = 0}},
  {"large", "large.Selected=1", {small = 0, medium = 0, large = 1}},
}
T.eq(tiko.Get("medium", "Selected"), 1, "Medium starts chosen")
for _, case in ipairs(radio) do
  robot.Menu(case[1])
  T.eq(took(), case[2], "pick " .. case[1])
  for id, selected in pairs(case[3]) do T.eq(tiko.Get(id, "Selected"), selected, case[1] .. ": " .. id) end
end
tiko.Set("large", "Selected", false)
T.eq(tiko.Get("large", "Selected"), 1, "setting false on the chosen radio item leaves it chosen")
tiko.Set("small", "Selected", true)
T.eq(tiko.Get("small", "Selected") .. tiko.Get("large", "Selected"), "10", "setting another chooses it")
took()
tiko.Set("wrap", "Selected", true)
tiko.Set("wrap", "Selected", false)
T.eq(tiko.Get("wrap", "Selected"), 0, "a toggle item is unticked by a script")
took()

-- The context menu given in the description: one event from the widget, the item's id as the
-- trigger value, "(none)" for an item without one; the items themselves stay silent.
robot.ContextMenu("name", "Entry/Cut")
T.eq(took(), "name.__ContextMenu=cut", "the picked item's id")
robot.ContextMenu("name", "Entry/Nameless")
T.eq(took(), "name.__ContextMenu=(none)", "an item without an id")
robot.Mouse("name", 4, 4, "rightdown")
robot.Mouse("name", 4, 4, "rightup")
robot.Pump()
local _, cl, ct, cw, ch = robot.Overlay("menu", 1)
local wl, wt = robot.Box("main")
robot.Mouse("main", cl - wl + cw // 2, ct - wt + ch // 2, "leftdown")
robot.Mouse("main", cl - wl + cw // 2, ct - wt + ch // 2, "leftup")
T.eq(took(), "name.__ContextMenu=cut", "a right click and a click on the item")

-- The statusbar: items keep their widths; texts set at run time.
local _, _, w1 = robot.Box("s1")
local _, _, w2 = robot.Box("s2")
local _, _, w3 = robot.Box("s3")
T.eq(w1 .. " " .. w2, "120 60", "the items' widths")
T.ok(w3 > 60, "the item without a width takes the rest")
tiko.Set("s2", "Text", "Ln 42")
T.eq(tiko.Get("s2", "Text"), "Ln 42", "a text set at run time")
T.eq(robot.Screenshot(dir .. "/statusbar_widths.png", "main"), 1, "the window with its statusbar")

-- An open menu with a check mark, a radio mark, a disabled item and shortcut texts.
robot.Menu("wrap")
took()
robot.OpenMenu({window = "main"}, "View")
robot.Pump()
robot.Key("main", "down")
robot.Pump()
T.eq(robot.Screenshot(dir .. "/menu_marks_view.png"), 1, "the View menu")
robot.OpenMenu({window = "main"}, "File")
robot.Pump()
T.eq(robot.Screenshot(dir .. "/menu_marks_file.png"), 1, "the File menu")
robot.CloseMenu()

-- A choice with a context menu of its own: a press steps it (its list would take the menu's place), and
-- the context menu reports as on any widget.
took()
local _, _, kw, kh = robot.Box("kind")
robot.Mouse("kind", kw // 2, kh // 2, "leftdown")
robot.Mouse("kind", kw // 2, kh // 2, "leftup")
robot.Pump()
T.eq(tiko.Get("kind", "Active") .. " " .. robot.Overlay("menu"), "1 0", "the press stepped the choice, no list shown")
robot.ContextMenu("kind", "Entry/Cut")
T.eq(took(), "kind.__ContextMenu=cut", "the choice's own context menu")
tiko.FreeApp()
