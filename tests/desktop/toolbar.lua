-- The toolbar on a real (virtual) desktop: two clicks on a toggle button
-- report Selected once, when it becomes 1 (switched off again it reads 0); with the pointer resting on the button its help text
-- stands in the statusbar and its tooltip shows after the usual delay, in
-- the desktop window as in the layer's picture of it.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local icons = dofile(os.getenv("KS_TESTLIB"):gsub("testing%.lua$", "toolbar_icons.lua"))(40)

tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Toolbar" notify="CloseRequest">
    <vgroup>
      <toolbar id="tools">
        <button id="new" icon="%d" help="Starts an empty document">New</button>
        <button id="bold" icon="%d" type="Toggle" tooltip="Bold type" help="Sets the marked text in bold type">Bold</button>
      </toolbar>
      <textview>Some text to edit.</textview>
      <statusbar><item id="s1">Ready</item></statusbar>
    </vgroup>
  </window>
</application>]], icons.new, icons.bold))

local id, left, top = D.window("main")
local bar = robot.Object("tools")
local bl, bt = robot.Box("tools")
local function part(n) return robot.Method(bar, 0xF76B02F0, 1, n) end
local x, y = bl + part(0) + part(2) // 2 - left, bt + part(1) + part(3) // 2 - top
local shot = data .. "/desktop_toolbar.xwd"
os.remove(shot)
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, x, y), "xdotool click 1",
  "sleep 0.3", "xdotool click 1",
  -- After a press the tooltip waits until the pointer has been elsewhere.
  D.move(id, x, y + 80), D.move(id, x + 2, y + 1),
  "sleep 1.2",
  "xwd -id " .. id .. " -silent -out " .. shot,
  "wmctrl -i -c " .. id,
}, data .. "/desktop_toolbar.log")

local selected, hovered, tip, help = {}, {}, nil, nil
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "bold" then selected[#selected + 1] = msg.attribute .. "=" .. tostring(msg.triggervalue) end
  if msg.id == "tools" then hovered[#hovered + 1] = tostring(msg.triggervalue) end
  if msg.id == "main" and msg.attribute == "CloseRequest" then
    tip, help = robot.Tooltip(), robot.Get("s1", 0x8042F8DC, "text")
    robot.Screenshot(data .. "/desktop_toolbar_layer.png", "main")
    EndEventLoop()
  end
end}
RunEventLoop()

T.eq(table.concat(selected, " "), "Selected=1", "two clicks on the toggle button: one report, on becoming 1")
T.eq(tiko.Get("bold", "Selected"), 0, "and the second switched it off")
T.eq(hovered[#hovered], "bold", "the button under the pointer reported")
T.eq(help, "Sets the marked text in bold type", "the help text in the statusbar")
T.eq(tip, "Bold type", "the tooltip after the pointer rested")
local differing, allowed, out = D.showsLayer("main", shot, data .. "/desktop_toolbar_layer.png")
T.ok(differing and differing <= allowed, "the desktop window shows the layer's picture: " .. tostring(out))
local p = assert(io.popen(string.format("convert %s/desktop_toolbar.png txt:- | grep -ci '#FFFFE1'", data)))
local tipPixels = tonumber(p:read("a")) or 0
p:close()
T.ok(tipPixels > 100, "the tooltip's box in the desktop window: " .. tipPixels .. " pixels")
tiko.FreeApp()
