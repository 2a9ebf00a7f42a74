-- Menus on a real (virtual) desktop: the right mouse button opens the
-- window's menu as a pop-up window under the pointer; releasing it over an
-- item picks the item (its callback runs), releasing it elsewhere leaves the
-- menu open, and a click on a row picks too. A submenu's row opens the submenu.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <menubar id="bar">
    <menu title="Project">
      <item id="open">Open</item>
      <item id="save">Save</item>
      <menu title="Recent"><item id="recent1">a.txt</item></menu>
    </menu>
  </menubar>
  <window id="main" title="Menu test" menubar="bar" notify="CloseRequest">
    <vgroup><text>Right-click for the menu</text><button id="ok">OK</button></vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Where the rows stand in the menu's picture, from the menu the robot's right button opens.
robot.Mouse("ok", 2, 2, "rightdown")
robot.Mouse("ok", 2, 2, "rightup")
CheckEvents()
local _, ml, mt = robot.Overlay("menu")
local function row(n)
  local _, l, t, w, h = robot.Overlay("menu", n)
  return l - ml + w // 2, t - mt + h // 2
end
local openX, openY = row(1)
local saveX, saveY = row(2)
local recentX, recentY = row(3)
-- The submenu opens right of its row, level with it.
local _, rl, rt, rw = robot.Overlay("menu", 3)
local subLeft, subTop = rl - ml + rw, rt - mt
robot.OpenMenu({window = "main"}, "Project/Recent")
CheckEvents()
local _, sl, st = robot.Overlay("menu")
local _, l1, t1, w1, h1 = robot.Overlay("menu", 1)
local firstX, firstY = subLeft + l1 - sl + w1 // 2, subTop + t1 - st + h1 // 2
robot.CloseMenu()
CheckEvents()
T.eq((robot.Overlay("menu")), 0, "the robot's menu closed")

local x, y = D.at("main", "ok")
D.act({
  "xdotool windowactivate --sync " .. id,
  -- Press, move onto "Open", release: picked.
  D.move(id, x, y), "xdotool mousedown 3", D.move(id, x + openX, y + openY), "xdotool mouseup 3",
  -- A right click leaves the menu open; a click on "Save" picks it.
  D.move(id, x, y), "xdotool mousedown 3 mouseup 3", D.move(id, x + saveX, y + saveY),
  "xdotool mousedown 1 mouseup 1",
  -- A click on "Recent" opens its submenu; a click on its item picks it.
  D.move(id, x, y), "xdotool mousedown 3 mouseup 3", D.move(id, x + recentX, y + recentY),
  "xdotool mousedown 1 mouseup 1", D.move(id, x + firstX, y + firstY), "xdotool mousedown 1 mouseup 1",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/menus.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  got[#got + 1] = msg.id
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(got, " "), "open save recent1 main", "the items picked, then the close request")
tiko.FreeApp()
