-- Menus and the number pad by keys on a real (virtual) desktop: Alt+F opens
-- the File menu (its title written "_File"), where Down and Return pick its
-- second item and, opened again, the letter O picks Open; the Menu key on the
-- focused field opens the field's context menu; Ctrl with the number pad's +
-- and - fires the window's key bindings, and the keys alone type "+" and "-".
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <menubar id="bar">
    <menu title="_File"><item id="open" noautokey="true">_Open</item><item id="save">Save</item></menu>
    <menu title="_Edit"><item id="copy">Copy</item></menu>
  </menubar>
  <menu id="ctx" title="Entry"><item id="cut">Cut</item><item id="clear">Clear</item></menu>
  <accelerator id="keys">
    <item id="bigger" mod="Ctrl">+</item>
    <item id="smaller" mod="Ctrl">-</item>
  </accelerator>
  <window id="main" title="Menu keys test" menubar="bar" accelerator="keys" notify="CloseRequest">
    <vgroup><textentry id="name" contextmenu="ctx"/><button id="ok">OK</button></vgroup>
  </window>
</application>]])
local id = D.window("main")
local nameX, nameY = D.at("main", "name")
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, nameX, nameY), "xdotool click 1",
  "xdotool key alt+f", "sleep 0.3", "xdotool key Down", "xdotool key Return", "sleep 0.3",
  "xdotool key alt+f", "sleep 0.3", "xdotool key o", "sleep 0.3",
  "xdotool key Menu", "sleep 0.3", "xdotool key Down", "xdotool key Down", "xdotool key Return", "sleep 0.3",
  "xdotool key ctrl+KP_Add", "xdotool key ctrl+KP_Subtract", "xdotool key KP_Add", "xdotool key KP_Subtract",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/menu_keys.log")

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
T.eq(table.concat(got, " "), "save open name:clear bigger smaller main",
     "Alt+F with Down, Return and with O; the Menu key; Ctrl with the number pad's + and -")
T.eq(tiko.Get("name", "Text"), "+-", "the number pad's + and - typed, Alt+F and O typed nothing")
tiko.FreeApp()
