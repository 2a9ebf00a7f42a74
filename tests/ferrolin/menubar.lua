-- The menu bar of a window with a menu strip, through the robot as a person
-- uses it: titles clicked, the pointer moved along the bar and over items,
-- clicks outside; F10, Alt alone, arrows, Return, Space and Escape; Ctrl as
-- the command key; keys of shortcuts never typed into a field.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local FILL = 0x4A78B8
local took = T.eventLog(function(msg) return msg.id end)

tiko.CreateApp([[
<application>
  <menubar id="bar">
    <menu title="File">
      <item id="open" shortcut="Ctrl+O">Open</item>
      <item id="print" disabled="true">Print</item>
      <item id="quit">Quit</item>
    </menu>
    <menu title="Edit"><item id="copy">Copy</item><item id="paste">Paste</item></menu>
    <menu title="Help"><item id="about">About</item></menu>
  </menubar>
  <window id="main" title="Bar" menubar="bar">
    <vgroup><textentry id="name"/><button id="ok">OK</button></vgroup>
  </window>
</application>]])

local wl, wt = robot.Box("main")
local _, bl, bt = robot.Desktop("main")
-- Where each menu drops (its title's left edge in the bar), from the robot's openings.
local drop = {}
for i, title in ipairs{"File", "Edit", "Help"} do
  robot.OpenMenu({window = "main"}, title)
  robot.Pump()
  local shown, l, t = robot.Overlay("menu")
  T.eq(shown, 1, title .. " opens")
  drop[i] = {x = l - wl, y = t - wt}
end
robot.CloseMenu()
robot.Pump()
T.ok(drop[1].x < drop[2].x and drop[2].x < drop[3].x, "the menus stand side by side in the bar")
T.ok(drop[1].y > bt + 10 and drop[1].y < bt + 40, "a menu drops below the bar, inside the window's top border")
local barY = bt + 6 -- in the bar, window coordinates
-- The pointer on a title of the bar, or on a row of the open menu: moved (default) or a button.
local function onTitle(i, what) robot.Mouse("main", drop[i].x + 6, barY, what) end

local function openLeft()
  local shown, l = robot.Overlay("menu")
  return shown == 1 and l - wl or nil
end
-- Whether a row of the open menu is lit.
local function lit(row)
  local _, l, t = robot.Overlay("menu", row)
  return robot.ScreenPixel(l + 2, t + 2) == FILL
end
local function onRow(row, what)
  local _, l, t, w, h = robot.Overlay("menu", row)
  robot.Mouse("main", l - wl + w // 2, t - wt + h // 2, what)
end

-- By the mouse: a click on a title opens its menu, its title lit in the bar.
onTitle(2, "leftdown")
onTitle(2, "leftup")
robot.Pump()
T.eq(openLeft(), drop[2].x, "a click on Edit opens Edit")
T.eq(robot.Pixel("main", drop[2].x + 2, barY), FILL, "Edit's title is lit")
-- Moving along the bar switches menus; hover lights the item under the pointer.
onTitle(3)
robot.Pump()
T.eq(openLeft(), drop[3].x, "moving onto Help opens Help")
T.ok(robot.Pixel("main", drop[2].x + 2, barY) ~= FILL, "Edit's title is no longer lit")
onTitle(2)
robot.Pump()
T.eq(openLeft(), drop[2].x, "and back to Edit")
onRow(2)
robot.Pump()
T.ok(lit(2) and not lit(1), "the item under the pointer is lit")
onRow(2, "leftdown")
onRow(2, "leftup")
T.eq(took(), "paste", "a click on an item picks it")
T.eq((robot.Overlay("menu")), 0, "and closes the menu")
-- A click outside closes without picking and presses nothing; a click on the open title closes too.
local _, _, _, okH = robot.Box("ok")
onTitle(3, "leftdown")
robot.Pump()
T.eq(openLeft(), drop[3].x, "Help is open")
robot.Mouse("ok", 3, okH // 2, "leftdown") -- left of the Help menu
robot.Mouse("ok", 3, okH // 2, "leftup")
T.eq(took(), "", "the click outside picked nothing and did not press OK")
T.eq((robot.Overlay("menu")), 0, "the click outside closed the menu")
onTitle(1, "leftdown")
onTitle(1, "leftdown")
robot.Pump()
T.eq((robot.Overlay("menu")), 0, "a click on the open menu's title closes it")

-- By the keyboard: F10 opens the first menu with its first item lit.
local keys = {
  -- keys pressed, the menu open then (index into drop, or nil when closed), its lit row
  {{"f10"}, 1, 1},
  {{"down"}, 1, 3},          -- past the disabled Print to Quit
  {{"down"}, 1, 1},          -- round to Open
  {{"up"}, 1, 3},
  {{"right"}, 2, 1},         -- the next menu, its first item lit
  {{"right", "right"}, 1, 1}, -- past the last menu round to the first
  {{"left"}, 3, 1},
  {{"escape"}, nil, nil},
}
for _, case in ipairs(keys) do
  for _, k in ipairs(case[1]) do robot.Key("main", k) end
  robot.Pump()
  local what = table.concat(case[1], "+")
  T.eq(openLeft(), case[2] and drop[case[2]].x, what .. ": the menu open")
  if case[3] then T.ok(lit(case[3]), what .. ": row " .. case[3] .. " lit") end
end
T.eq(took(), "", "moving through the menus picked nothing")
local picks = {
  {{"f10", "right", "down", "return"}, "paste"},
  {{"f10", "space"}, "open"},
  {{"f10", "left", "return"}, "about"},
}
for _, case in ipairs(picks) do
  for _, k in ipairs(case[1]) do robot.Key("main", k) end
  T.eq(took(), case[2], table.concat(case[1], "+") .. " picks")
  T.eq((robot.Overlay("menu")), 0, "and the menu closed")
end
-- Alt pressed and let go alone opens the bar; Alt with another key does not.
robot.RawKey("main", 0x64, 1)
robot.RawKey("main", 0x64, 0)
robot.Pump()
T.eq(openLeft(), drop[1].x, "Alt alone opens the first menu")
robot.RawKey("main", 0x64, 1)
robot.RawKey("main", 0x64, 0)
robot.Pump()
T.eq((robot.Overlay("menu")), 0, "Alt alone again closes it")
robot.RawKey("main", 0x64, 1)
robot.RawKey("main", 0x20, 1)
robot.RawKey("main", 0x20, 0)
robot.RawKey("main", 0x64, 0)
robot.Pump()
T.eq((robot.Overlay("menu")), 0, "Alt with another key opens nothing")
-- While a menu is open the keyboard is the menu's: typing reaches no field.
robot.Type("name", "ab")
robot.Key("main", "f10")
robot.Type("main", "zz")
robot.Key("main", "escape")
T.eq(took(), "", "nothing picked")
T.eq(tiko.Get("name", "Text"), "ab", "typing while the menu was open went nowhere")

-- Ctrl is the command key: the item's shortcut fires with Ctrl or either Super key, from a
-- focused field too, and types nothing there.
for _, quals in ipairs{"control", "lcommand", "rcommand"} do
  robot.Key("main", "o", quals)
  T.eq(took(), "open", quals .. "+O fires Open")
  robot.Key("name", "o", quals)
  T.eq(took(), "open", quals .. "+O in the field fires Open")
end
T.eq(tiko.Get("name", "Text"), "ab", "the shortcut keys were never typed")
robot.Key("main", "o", "alt")
T.eq(took(), "", "Alt+O is no command")
T.eq(robot.Screenshot(os.getenv("KS_TEST_DATA") .. "/menubar_window.png", "main"), 1, "the window with its bar")
tiko.FreeApp()

-- Separators (the layer's own windows have them) are passed over like disabled items; Right
-- opens a lit submenu with its first item lit, Left goes back to the menu holding it.
robot.Window{title = "Layer", name = "layer", width = 300, height = 120,
  menus = {{"Project", {"Open"}, {"-"}, {"Recent", {"a.txt"}, {"b.txt"}}, {"Print", disabled = 1}, {"-"},
            {"Quit", name = "quit"}}},
  root = {"vgroup", {"button", name = "b", text = "B"}}}
robot.Key("layer", "f10")
robot.Key("layer", "down")
robot.Pump()
local _, projectLeft = robot.Overlay("menu")
T.ok(lit(3) and not lit(1), "Down from Open passes the separator to Recent")
robot.Key("layer", "right")
robot.Pump()
local _, subLeft = robot.Overlay("menu")
T.ok(subLeft > projectLeft + 40 and lit(1), "Right opens the submenu beside, its first item lit")
robot.Key("layer", "left")
robot.Pump()
local _, backLeft = robot.Overlay("menu")
T.ok(backLeft == projectLeft and lit(3), "Left goes back to Project, Recent lit")
robot.Key("layer", "down")
robot.Pump()
T.ok(lit(6) and not lit(3), "Down passes the disabled item and a separator to Quit")
robot.Key("layer", "return")
robot.Pump()
T.eq((robot.Overlay("menu")), 0, "Return picked Quit and closed the menu")
robot.FreeWindows()
