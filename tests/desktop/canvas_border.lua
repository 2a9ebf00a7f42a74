-- A Scrollcanvas with its bars in the window border, on a real (virtual)
-- desktop: the window manager draws the frame, the desktop window shows the
-- bars at its right and bottom edges, and a click in the bottom bar's trough
-- scrolls the canvas, as the Paint events tell.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local shot = data .. "/desktop_canvas_border.xwd"
local CANVAS, BAR = 0x2060C0, 14

local scrolled = {x = 0, y = 0}
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "win" then EndEventLoop() return end
  scrolled = {x = msg.scrollx, y = msg.scrolly}
  SelectBrush(msg.brush)
  Clear(CANVAS)
end}
tiko.CreateApp([[<application><window id="win" title="Border bars" width="260" height="180" notify="CloseRequest">
  <vgroup><scrollcanvas id="sc" virtwidth="3000" virtheight="2000" usewinborder="true" notify="Paint"/></vgroup>
</window></application>]])
local id = D.window("win")
local _, _, w, h = robot.Box("win")
local _, bl, bt, br, bb = robot.Desktop("win")
local dw, dh = w - bl - br, h - bt - bb -- the desktop window's inside
D.act({
  "xdotool windowactivate --sync " .. id,
  "xwd -id " .. id .. " -silent -out " .. shot,
  -- Without --sync: the pointer may start at that very place, and a synced move would wait for ever.
  string.format("xdotool mousemove --window %d %d %d", id, dw - BAR - 12, dh - BAR // 2), "sleep 0.2",
  "xdotool click 1",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/desktop_canvas_border.log")
RunEventLoop()

T.ok(scrolled.x > 0, "the click in the border bar's trough scrolled the canvas: " .. scrolled.x)
T.eq(scrolled.y, 0, "only sideways")
T.eq(os.execute(string.format("convert xwd:%s %s/desktop_canvas_border.png", shot, data)), true, "the screenshot")
local function shown(x, y)
  local p = assert(io.popen(string.format(
    "convert %s/desktop_canvas_border.png -format '%%[fx:int(255*r)],%%[fx:int(255*g)],%%[fx:int(255*b)]' -crop 1x1+%d+%d info:",
    data, x, y)))
  local r, g, b = p:read("a"):match("(%d+),(%d+),(%d+)")
  p:close()
  return (tonumber(r) << 16) | (tonumber(g) << 8) | tonumber(b)
end
T.eq(shown(dw // 2, dh // 2), CANVAS, "the canvas fills the window's middle")
T.ok(shown(dw - BAR // 2 - 1, dh // 2) ~= CANVAS, "the vertical bar stands at the desktop window's right edge")
T.ok(shown(dw // 2, dh - BAR // 2 - 1) ~= CANVAS, "the horizontal bar at its bottom edge")
T.eq(shown(dw - BAR - 4 - 2, dh // 2), CANVAS, "the canvas reaches the window's margin (4 pixels) before the bar")
tiko.FreeApp()
