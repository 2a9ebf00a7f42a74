-- Files dropped on a listview from another client of the desktop: a drag
-- source (xdnd_drop) offers two files as a uri-list over the list; the list,
-- a drop target, reports DropFile with both names and the place inside it.
-- A list that is no drop target is passed by.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local source = assert(os.getenv("KS_XDND_DROP"), "KS_XDND_DROP names the drag source")

tiko.CreateApp([[
<application>
  <window id="main" title="Drops" width="320" height="240" notify="CloseRequest">
    <vgroup>
      <listview id="target" droptarget="true" notify="DropFile">
        <column title="Name"><item>one</item></column>
      </listview>
      <listview id="other" notify="DropFile">
        <column title="Name"><item>two</item></column>
      </listview>
    </vgroup>
  </window>
</application>]])
local id = D.window("main")
local x, y = D.at("main", "target", 0.25, 0.5)
local ox, oy = D.at("main", "other", 0.5, 0.5)
D.act({
  string.format("%s %d %d %d /tmp/first.txt '/tmp/with space.txt'", source, id, x, y),
  "sleep 0.3",
  string.format("%s %d %d %d /tmp/ignored.txt", source, id, ox, oy),
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/listview_drop.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "DropFile" then
    local names = msg.triggervalue
    got[#got + 1] = msg.id .. ":" .. names[0] .. "|" .. tostring(names[1]) .. "|" .. tostring(names[2]) ..
                    "@" .. msg.x .. "," .. msg.y
  end
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
local _, _, w, h = robot.Box("target")
local expected = string.format("target:/tmp/first.txt|/tmp/with space.txt|nil@%d,%d",
                               math.floor(0.25 * (w - 1)), math.floor(0.5 * (h - 1)))
T.eq(table.concat(got, ", "), expected, "one drop on the target with both names and the place")
tiko.FreeApp()
