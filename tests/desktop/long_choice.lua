-- A choice of 300 entries on a real (virtual) desktop: a click opens its list
-- as a pop-up no taller than the screen (the release of that click picks
-- nothing, though the list stands under the pointer); the wheel over the
-- pop-up scrolls it and a click picks the row then under the pointer; opened
-- again, End and Up reach entry 250 and Return picks it.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

local entries = {}
for i = 1, 300 do entries[i] = "<item>Entry " .. i .. "</item>" end
tiko.CreateApp([[
<application>
  <window id="main" title="Long choice test" notify="CloseRequest" width="300">
    <vgroup><choice id="long" notify="Active">]] .. table.concat(entries) .. [[</choice>
      <rectangle height="200"/></vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Where the list's rows stand when it opens on the first entry (the robot
-- opens it the same way): a row well below the choice.
local _, ct, cw, ch = robot.Box("long")
robot.Mouse("long", cw // 2, ch // 2, "leftdown")
robot.Mouse("long", cw // 2, ch // 2, "leftup")
T.drain()
local shown, _, mt, _, mh = robot.Overlay("menu")
T.ok(shown == 1 and mt >= 0 and mt + mh <= 768, "the list fits on the screen: " .. mt .. " + " .. mh)
local wl, wt = robot.Box("main")
local row
for i = 1, 300 do
  local _, _, rt, _, rh = robot.Overlay("menu", i)
  if rh > 0 and rt - wt > ct + ch + 40 then
    row = i
    break
  end
end
local _, rl, rt, rw, rh = robot.Overlay("menu", row)
robot.CloseMenu()
T.drain()
local _, left, top = robot.Desktop("main")
local rowX, rowY = rl - wl + rw // 2 - left, rt - wt + rh // 2 - top
local cx, cy = D.at("main", "long")

local wheel = {}
for i = 1, 10 do wheel[i] = "xdotool click 5" end -- 3 rows a step
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, cx, cy), "xdotool click 1", "sleep 0.3",
  D.move(id, rowX, rowY), table.concat(wheel, "; "), "sleep 0.3",
  D.move(id, rowX, rowY), "xdotool click 1", "sleep 0.3",
  D.move(id, cx, cy), "xdotool click 1", "sleep 0.3",
  "xdotool key End", "xdotool key" .. string.rep(" Up", 50), "xdotool key Return", "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/long_choice.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  got[#got + 1] = msg.id .. " " .. msg.attribute .. (msg.attribute == "Active" and " " .. tostring(msg.triggervalue) or "")
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(got, ", "),
     string.format("long Active %d, long Active 249, main CloseRequest", row - 1 + 30),
     "the row the wheel brought under the pointer clicked, then entry 250 by keys")
tiko.FreeApp()
