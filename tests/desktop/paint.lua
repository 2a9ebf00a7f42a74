-- The paint example on a real (virtual) desktop: a drag with the left button
-- over the display widget paints a line, which a screenshot of the desktop
-- window shows; closing the window ends the example.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local shot = data .. "/desktop_paint.xwd"

local from, to, row -- the stroke in display pixels
local onLine, beside -- places in the desktop window: on the stroke's middle, and 40 pixels below it
PAINT_STEPS = function()
  local id = D.window("win")
  local _, _, w, h = robot.Box("canvas")
  -- A place of the display in desktop-window coordinates.
  local function at(x, y) return D.at("win", "canvas", x / (w - 1), y / (h - 1)) end
  from, to, row = 20, 120, 60
  onLine = {at((from + to) // 2, row)}
  beside = {at((from + to) // 2, row + 40)}
  local steps = {"xdotool windowactivate --sync " .. id, D.move(id, at(from, row)), "xdotool mousedown 1"}
  for x = from + 20, to, 20 do steps[#steps + 1] = D.move(id, at(x, row)) end
  for _, s in ipairs({"xdotool mouseup 1", D.move(id, 2, 2), "sleep 0.5", "xwd -id " .. id .. " -silent -out " .. shot,
                      "wmctrl -i -c " .. id}) do
    steps[#steps + 1] = s
  end
  D.act(steps, data .. "/desktop_paint.log")
  RunEventLoop()
end
dofile("../../examples/paint.lua")

-- The display has the stroke; the desktop window showed it.
T.eq(GetPixel((from + to) // 2, row) & 0xFFFFFF, 0x000000, "the stroke is in the display")
T.eq(os.execute(string.format("convert xwd:%s %s/desktop_paint.png", shot, data)), true, "the screenshot")
local function shown(x, y)
  local p = assert(io.popen(string.format("convert %s/desktop_paint.png -format '%%[fx:int(255*r)],%%[fx:int(255*g)],%%[fx:int(255*b)]' -crop 1x1+%d+%d info:", data, x, y)))
  local out = p:read("a")
  p:close()
  return out
end
T.eq(shown(onLine[1], onLine[2]), "0,0,0", "the screenshot shows the line")
T.eq(shown(beside[1], beside[2]), "255,255,255", "and white beside it")
