-- The menu bar on a real (virtual) desktop: a click on the bar's second title
-- opens that menu and a click on an item picks it; F10 opens the first menu,
-- Right moves to the second, Down to its next item and Return picks it; the
-- bound combination Ctrl+Shift+S fires its item; Ctrl+O and Super+O in a
-- text field fire the shortcut and type nothing, nor does Alt+B, while the
-- space bar types one space; a right click on a widget opens the
-- context menu the description gives it and a click on an item reports the
-- item's id through the widget's __ContextMenu event; Shift+F10 opens the
-- focused widget's context menu, where Down, Down, Return picks its second item.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <menubar id="bar">
    <menu title="File">
      <item id="open" shortcut="Ctrl+O">Open</item>
      <item id="saveas" shortcut="Ctrl+Shift+S">Save as</item>
    </menu>
    <menu title="Edit">
      <item id="copy">Copy</item>
      <item id="paste">Paste</item>
    </menu>
  </menubar>
  <menu id="ctx" title="Entry"><item id="cut">Cut</item><item id="clear">Clear</item></menu>
  <window id="main" title="Menu bar test" menubar="bar" notify="CloseRequest">
    <vgroup>
      <textentry id="name"/>
      <button id="ok" contextmenu="ctx">Right-click me</button>
    </vgroup>
  </window>
</application>]])
local id, bl, bt = D.window("main")
local wl, wt = robot.Box("main")

-- Where the Edit menu drops and its rows stand, from the menu the robot opens.
robot.OpenMenu({window = "main"}, "Edit")
CheckEvents()
local _, ml, mt = robot.Overlay("menu")
local _, cl, ct, cw, ch = robot.Overlay("menu", 1)
-- The title stands above the menu's left edge, in the bar inside the window's top border.
local editX, editY = ml - wl - bl + 8, mt - wt - bt - 8
local copyX, copyY = cl - wl - bl + cw // 2, ct - wt - bt + ch // 2
robot.CloseMenu()
CheckEvents()
-- The context menu's rows, relative to the pointer that opens it.
robot.Mouse("ok", 2, 2, "rightdown")
robot.Mouse("ok", 2, 2, "rightup")
CheckEvents()
local _, xl, xt = robot.Overlay("menu")
local _, il, it, iw, ih = robot.Overlay("menu", 1)
local cutX, cutY = il - xl + iw // 2, it - xt + ih // 2
robot.CloseMenu()
CheckEvents()
T.eq((robot.Overlay("menu")), 0, "the robot's menus closed")

local nameX, nameY = D.at("main", "name")
local okX, okY = D.at("main", "ok")
D.act({
  "xdotool windowactivate --sync " .. id,
  -- The bar's second menu by the mouse.
  D.move(id, editX, editY), "xdotool click 1", D.move(id, copyX, copyY), "xdotool click 1",
  -- F10, Right, Down, Return: Edit's second item (the screen taken with Edit open).
  "xdotool key F10", "xdotool key Right", "xdotool key Down", "sleep 0.3",
  "import -window root " .. data .. "/menubar_desktop.png", "xdotool key Return",
  -- The bound combination.
  "xdotool key ctrl+shift+s",
  -- Typing, then the shortcut in the field.
  D.move(id, nameX, nameY), "xdotool click 1", "xdotool type 'a b'", "xdotool key ctrl+o", "xdotool key super+o",
  "xdotool key alt+b",
  -- The context menu: a right click, then a click on its first item.
  D.move(id, okX, okY), "xdotool click 3", D.move(id, okX + cutX, okY + cutY), "xdotool click 1",
  "sleep 0.3",
  -- Tab from the field to the button, then its context menu by the keyboard (the pointer off it).
  D.move(id, nameX, nameY), "xdotool key Tab", "xdotool key shift+F10", "sleep 0.3", "xdotool key Down", "xdotool key Down",
  "xdotool key Return", "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/menubar.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "__ContextMenu" then
    got[#got + 1] = msg.id .. ":" .. msg.triggervalue
  else
    got[#got + 1] = msg.id
  end
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(got, " "), "copy paste saveas open open ok:cut ok:clear main",
     "picks by mouse, keys, shortcuts, context menus")
T.eq(tiko.Get("name", "Text"), "a b", "the space typed once; Ctrl+O, Super+O and Alt+B typed nothing")
tiko.FreeApp()
