-- A display shown by the Kestrune widget on a real (virtual) desktop, animated
-- frame by frame: each click on the widget draws a frame (a Clear in one
-- colour and a box one step further on), and the desktop window shows the last
-- frame only, with nothing left of the boxes before it.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("robot")
Require("ferrolin")
local data = os.getenv("KS_TEST_DATA")
local shot = data .. "/desktop_display_widget.xwd"

OpenDisplay(1, 160, 90)
Clear(0x102030)
tiko.CreateApp([[<application><window id="win" title="Frames" notify="CloseRequest"><vgroup>
  <kestrune id="canvas" display="1"/></vgroup></window></application>]])

local frames, clicks = 0, 4
local function box(n) return 10 + n * 30, 30 end
InstallEventHandler{
  MouseButton = function(e)
    if not e.pressed then return end
    frames = frames + 1
    SelectDisplay(1)
    Clear(0x102030)
    local x, y = box(frames)
    FillRect(x, y, 20, 20, 0xC04030)
  end,
  Ferrolin = function(e) if e.id == "win" then EndEventLoop() end end,
}

local id = D.window("win")
local _, _, w, h = robot.Box("canvas")
-- A place of the display in desktop-window coordinates.
local function at(x, y) return D.at("win", "canvas", x / (w - 1), y / (h - 1)) end
local steps = {"xdotool windowactivate --sync " .. id, D.move(id, at(4, 4))}
for _ = 1, clicks do
  steps[#steps + 1] = "xdotool click 1"
  steps[#steps + 1] = "sleep 0.2"
end
for _, s in ipairs({"sleep 0.5", "xwd -id " .. id .. " -silent -out " .. shot, "wmctrl -i -c " .. id}) do
  steps[#steps + 1] = s
end
D.act(steps, data .. "/desktop_display_widget.log")
RunEventLoop()
T.eq(frames, clicks, "a frame for each click")

local png = data .. "/desktop_display_widget.png"
T.eq(os.execute(string.format("convert xwd:%s %s", shot, png)), true, "the screenshot")
-- The middle of each frame's box: the last one's is red, the others' are the cleared colour again.
for n = 1, clicks do
  local x, y = box(n)
  local want = n == clicks and "192,64,48" or "16,32,48"
  T.eq(D.pixel(png, at(x + 10, y + 10)), want, "frame " .. n .. "'s box")
end
tiko.FreeApp()
CloseDisplay(1)
