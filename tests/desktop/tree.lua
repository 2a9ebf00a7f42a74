-- A tree on a real (virtual) desktop: a click on a closed folder's open mark
-- opens it, a click on a row's text makes its entry the active one, two
-- quick clicks on a leaf are a double click that reports the leaf's id and,
-- on an editable cell, open the editor over it: typing and Return change it.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Tree test" notify="CloseRequest">
    <vgroup>
      <treeview id="tree" notify="Active;DoubleClick;ValueChange">
        <column title="Name" editable="true"/>
        <column title="Size"/>
        <node id="docs" name="Documents">
          <leaf id="letter"><item>letter.txt</item><item>12</item></leaf>
          <leaf id="plan"><item>plan.txt</item><item>3</item></leaf>
        </node>
        <leaf id="notes"><item>notes.txt</item><item>1</item></leaf>
      </treeview>
    </vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Inside the tree's frame (4 px) the title line and its rule take 17 px, then
-- rows follow every 16 px; a folder's open mark is the first 14 px of its row.
local function rowY(n) return select(2, D.at("main", "tree", 0.5, 0)) + 4 + 17 + n * 16 + 8 end
local left = D.at("main", "tree", 0, 0)
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, left + 4 + 7, rowY(0)), "xdotool mousedown 1 mouseup 1", -- the mark: Documents opens
  D.move(id, left + 80, rowY(2)), "xdotool mousedown 1 mouseup 1 mousedown 1 mouseup 1", -- plan.txt, twice
  "sleep 0.3",
  "xdotool type --delay 50 .bak",
  "xdotool key Return",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/tree.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "Active" or msg.attribute == "DoubleClick" then
    got[#got + 1] = msg.id .. " " .. msg.attribute .. " " .. tostring(msg.triggervalue)
  elseif msg.attribute == "ValueChange" then
    got[#got + 1] = msg.item .. ":" .. msg.column .. " " .. msg.attribute .. " " .. tostring(msg.triggervalue)
  elseif msg.attribute == "CloseRequest" then
    got[#got + 1] = msg.id .. " " .. msg.attribute
  end
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(got, ", "),
  "tree Active plan, tree DoubleClick plan, plan:0 ValueChange .bak, main CloseRequest", "what the tree reported")
T.eq(tiko.DoMethod("plan", "GetItem", 0), ".bak", "the edited cell: the typing replaced the selected text")
T.eq(robot.Get(robot.Object("tree"), 0xFA000906), 4, "the mark opened Documents: four rows show")
tiko.FreeApp()
