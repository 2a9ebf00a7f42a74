-- A listview's cells on a real (virtual) desktop: a click on a check box cell
-- toggles it, a double click on an editable cell opens the editor over it,
-- and typing and Return change the cell; a click on a title reports its
-- column.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Cells" width="320" height="200" notify="CloseRequest">
    <vgroup>
      <listview id="list" notify="ValueChange;TitleClick">
        <column title="Name" editable="true"><item>Apple</item><item>Banana</item><item>Cherry</item></column>
        <column title="Done" checkbox="true"><item>off</item><item>off</item><item>on</item></column>
      </listview>
    </vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Row n (from 0): inside the list's frame (4 px) the title line and its rule
-- take one row and a pixel, then rows follow every 16 px; the two columns
-- share the width.
local function rowY(n) return select(2, D.at("main", "list", 0.5, 0)) + 4 + 17 + n * 16 + 8 end
local nameX = D.at("main", "list", 0.25)
local doneX = D.at("main", "list", 0.75)
local titleY = select(2, D.at("main", "list", 0.5, 0)) + 4 + 8
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, doneX, rowY(1)), "xdotool mousedown 1 mouseup 1",
  "sleep 0.7",
  D.move(id, nameX, rowY(0)), "xdotool mousedown 1 mouseup 1 mousedown 1 mouseup 1",
  "sleep 0.3",
  "xdotool type --delay 50 pie",
  "xdotool key Return",
  "sleep 0.7",
  D.move(id, doneX, titleY), "xdotool mousedown 1 mouseup 1",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/listview_cells.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "ValueChange" then
    got[#got + 1] = msg.row .. "/" .. msg.column .. "=" .. tostring(msg.triggervalue)
  end
  if msg.attribute == "TitleClick" then got[#got + 1] = "title " .. tostring(msg.triggervalue) end
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(got, ", "), "1/1=1, 0/0=pie, title 1", "a check box toggled, a cell edited, a title clicked")
T.eq(tiko.DoMethod("list", "GetState", 1, 1), 1, "the check box is on")
T.eq((tiko.DoMethod("list", "GetEntry", 0)), "pie", "the edited cell: the typing replaced the selected text")
tiko.FreeApp()
