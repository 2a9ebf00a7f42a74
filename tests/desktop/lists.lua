-- A list on a real (virtual) desktop: a click picks the row under the
-- pointer, two clicks on a row in quick succession are a double click, two
-- clicks further apart than the double-click time (500 ms by the desktop's
-- clock) are not, and the wheel over the slider turns it.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="List test" notify="CloseRequest">
    <vgroup>
      <listview id="list" notify="Active;DoubleClick">
        <column title="Fruit"><item>Apple</item><item>Banana</item><item>Cherry</item><item>Date</item></column>
      </listview>
      <slider id="level" min="0" max="10" level="5" notify="Level"/>
    </vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Row n's middle: inside the list's frame (4 px) the title line and its
-- rule take one row and a pixel, then rows follow every 16 px (a line of
-- the 12 px font and its spacing, as the layer draws them).
local x = D.at("main", "list")
local function rowY(n) return select(2, D.at("main", "list", 0.5, 0)) + 4 + 17 + (n - 1) * 16 + 8 end
local sx, sy = D.at("main", "level")
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, x, rowY(2)), "xdotool mousedown 1 mouseup 1",
  D.move(id, x, rowY(3)), "xdotool mousedown 1 mouseup 1 mousedown 1 mouseup 1",
  D.move(id, x, rowY(1)), "xdotool mousedown 1 mouseup 1", "sleep 0.7", "xdotool mousedown 1 mouseup 1",
  -- Wheel: two steps down, one up.
  D.move(id, sx, sy), "xdotool click 5 click 5 click 4",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/lists.log")

-- What the list and the slider report (the values of the double click and
-- the close request are the plugin's business and checked elsewhere).
local got = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "DoubleClick" or msg.attribute == "CloseRequest" then
    got[#got + 1] = msg.id .. " " .. msg.attribute
  elseif msg.attribute == "Active" or msg.attribute == "Level" then
    got[#got + 1] = msg.id .. " " .. msg.attribute .. " " .. tostring(msg.triggervalue)
  end
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(got, ", "), table.concat({
  "list Active 1",                     -- Banana
  "list Active 2", "list DoubleClick", -- Cherry, twice quickly
  "list Active 0",                     -- Apple, twice slowly: no double click
  "level Level 6", "level Level 7", "level Level 6",
  "main CloseRequest",
}, ", "), "what the list and the slider reported")
tiko.FreeApp()
