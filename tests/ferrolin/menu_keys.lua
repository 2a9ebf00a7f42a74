-- Menus by their underlined keys, through the robot: a title written "_File"
-- shows its key underlined in the bar and Alt with that key opens the menu
-- from anywhere in the window (a focused text field too, which types nothing);
-- in an open menu a plain letter picks the item whose key it is, and Alt with
-- another title's key switches menus. The Menu key opens the focused widget's
-- context menu as Shift+F10 does. A binding of Ctrl and "-" fires.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local took = T.eventLog(function(msg)
  return msg.attribute == "__ContextMenu" and msg.id .. ":" .. msg.triggervalue or msg.id
end)

tiko.CreateApp([[
<application>
  <menubar id="bar">
    <menu title="_File">
      <item id="open" noautokey="true">_Open</item>
      <item id="print" noautokey="true" disabled="true">_Print</item>
      <item id="quit" noautokey="true">_Quit</item>
    </menu>
    <menu title="_Edit"><item id="copy" noautokey="true">_Copy</item><item id="paste">Paste</item></menu>
    <menu title="Help"><item id="about">About</item></menu>
  </menubar>
  <menubar id="plainbar"><menu title="File"><item id="open2">Open</item></menu></menubar>
  <menu id="ctx" title="Entry"><item id="cut">Cut</item><item id="clear">Clear</item></menu>
  <accelerator id="keys">
    <item id="bigger" mod="Ctrl">+</item>
    <item id="smaller" mod="Ctrl">-</item>
  </accelerator>
  <window id="main" title="Keys" menubar="bar" accelerator="keys" width="240">
    <vgroup><textentry id="name" contextmenu="ctx"/><button id="ok">OK</button></vgroup>
  </window>
  <window id="plain" title="Plain" menubar="plainbar" width="240">
    <vgroup><button id="b">B</button></vgroup>
  </window>
</application>]])

local wl, wt = robot.Box("main")
local _, _, bt = robot.Desktop("main")
-- Where each menu drops (its title's left edge in the bar), from the robot's openings.
local drop = {}
for i, title in ipairs{"File", "Edit", "Help"} do
  robot.OpenMenu({window = "main"}, title)
  robot.Pump()
  local shown, l, t = robot.Overlay("menu")
  T.eq(shown, 1, title .. " opens by its title without the marker")
  drop[i] = {x = l - wl, y = t - wt}
end
robot.CloseMenu()
robot.Pump()
local function openLeft()
  local shown, l = robot.Overlay("menu")
  return shown == 1 and l - wl or nil
end

-- The underline: the title "File" marked shows more ink than the same title unmarked.
local function ink(window)
  local _, _, top = robot.Desktop(window)
  local x0, y1 = drop[1].x, drop[1].y -- the title's left and the bar's bottom, alike in both windows
  local paper = robot.Pixel(window, x0 + 1, top + 1)
  local n = 0
  for y = top + 1, y1 - 3 do
    for x = x0 + 1, drop[2].x - 1 do
      if robot.Pixel(window, x, y) ~= paper then n = n + 1 end
    end
  end
  return n
end
local marked, plain = ink("main"), ink("plain")
T.ok(plain > 0 and marked > plain, "the marked title is underlined: " .. marked .. " against " .. plain)

-- Keys to the window (its focus on the text field, then on the button): the
-- menu open after them (index into drop, or nil) and what was picked.
local cases = {
  {"name", {{"f", "alt"}}, 1, ""},
  {"name", {{"e", "alt"}}, 2, ""},
  {"ok", {{"f", "alt"}}, 1, ""},
  {"ok", {{"h", "alt"}}, nil, ""},                      -- Help has no key
  {"ok", {{"f"}}, nil, ""},                             -- the key alone opens nothing
  {"ok", {{"f", "control"}}, nil, ""},
  {"ok", {{"f", "alt"}, {"q"}}, nil, "quit"},           -- a plain letter picks its item
  {"ok", {{"f", "alt"}, {"o", "shift"}}, nil, "open"},
  {"ok", {{"f", "alt"}, {"p"}}, 1, ""},                 -- a disabled item is not picked
  {"ok", {{"f", "alt"}, {"x"}}, 1, ""},                 -- no item of that key
  {"ok", {{"f", "alt"}, {"e", "alt"}}, 2, ""},          -- Alt and another title's key
  {"ok", {{"e", "alt"}, {"c"}}, nil, "copy"},
  {"ok", {{"+", "control"}, {"-", "control"}}, nil, "bigger smaller"}, -- a lone "-" is the minus key
}
for _, case in ipairs(cases) do
  robot.CloseMenu()
  robot.Pump()
  robot.Activate(case[1])
  local what = {}
  for _, k in ipairs(case[2]) do
    robot.Key("main", k[1], k[2])
    what[#what + 1] = (k[2] and k[2] .. "+" or "") .. k[1]
  end
  what = case[1] .. ": " .. table.concat(what, " ")
  T.eq(took(), case[4], what .. ": picked")
  robot.Pump()
  T.eq(openLeft(), case[3] and drop[case[3]].x, what .. ": the menu open")
end
robot.CloseMenu()
robot.Pump()
T.eq(tiko.Get("name", "Text"), "", "Alt+F and Alt+E typed nothing into the field")

-- The Menu key on the focused field opens its context menu; Down, Return picks the first item.
for _, case in ipairs{{"menu", nil}, {"f10", "shift"}} do
  robot.Activate("name")
  robot.Key("main", case[1], case[2])
  robot.Pump()
  T.eq((robot.Overlay("menu")), 1, case[1] .. ": the context menu is open")
  robot.Key("main", "down")
  robot.Key("main", "return")
  T.eq(took(), "name:cut", case[1] .. ": its item picked")
end
robot.Key("main", "menu", "control")
robot.Pump()
T.eq((robot.Overlay("menu")), 0, "Ctrl+Menu opens nothing")
tiko.FreeApp()
