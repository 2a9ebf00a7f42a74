-- A choice on a real (virtual) desktop: Space opens the list of its entries
-- with the active one lit, Down and Return pick from it; a click opens it
-- below the choice and a click on a row picks that entry; the arrows still
-- step without opening it. The choice stays as wide as its widest entry when
-- the window grows.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Choice test" notify="CloseRequest" width="500">
    <vgroup>
      <hgroup>
        <choice id="colour" notify="Active">
          <item>Red</item><item>Green</item><item>Blue</item><item>Yellow</item>
        </choice>
        <textentry id="note"/>
      </hgroup>
      <rectangle height="120"/>
    </vgroup>
  </window>
</application>]])
local id = D.window("main")

local _, _, choiceWidth = robot.Box("colour")
local _, _, windowWidth = robot.Box("main")
T.ok(choiceWidth < windowWidth // 3, "the choice is as wide as its entries, not a share of the window: " .. choiceWidth)

-- Where the open list's second row stands: a press by the robot opens the
-- list, which stands below the choice with the active entry lit.
local cx, cy = D.at("main", "colour")
local cl, ct, cw, ch = robot.Box("colour")
robot.Mouse("colour", cw // 2, ch // 2, "leftdown")
robot.Mouse("colour", cw // 2, ch // 2, "leftup")
T.drain()
local shown, ml, mt = robot.Overlay("menu")
-- The overlay's place is on the layer's screen, the boxes of widgets in their window.
local wl, wt = robot.Box("main")
T.eq(string.format("%d %d %s", shown, ml - wl, tostring(mt - wt >= ct + ch)), string.format("1 %d true", cl),
     "a press opens the list below the choice")
local _, rl, rt, rw, rh = robot.Overlay("menu", 2)
robot.CloseMenu()
T.drain()
local _, left, top = robot.Desktop("main")
local rowX, row2Y = rl - wl + rw // 2 - left, rt - wt + rh // 2 - top

D.act({
  "xdotool windowactivate --sync " .. id,
  -- Keys: the list opens on Red, Down twice lights Blue, Return picks it.
  "xdotool key space", "xdotool key Down Down", "xdotool key Return",
  -- Pointer: a click opens the list, a click on the second row picks Green.
  D.move(id, cx, cy), "xdotool mousedown 1 mouseup 1",
  D.move(id, rowX, row2Y), "xdotool mousedown 1 mouseup 1",
  -- The arrow keys step without opening: Green to Blue.
  "xdotool key Right",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/choice.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  got[#got + 1] = msg.id .. " " .. msg.attribute .. (msg.attribute == "Active" and " " .. tostring(msg.triggervalue) or "")
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(got, ", "), "colour Active 2, colour Active 1, colour Active 2, main CloseRequest",
     "picked from the list by keys, by the pointer, then stepped by an arrow")
tiko.FreeApp()
