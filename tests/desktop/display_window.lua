-- A display no widget shows, on a real (virtual) desktop: it appears in a
-- window of its own with what the script drew; a click and a key in that
-- window reach the script's handlers; a resize of the display resizes the
-- window; closing the window ends the event loop.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local data = os.getenv("KS_TEST_DATA")
local shot = data .. "/desktop_display_window.xwd"
local size = data .. "/desktop_display_window.size"

OpenDisplay(1, 200, 120)
Clear(0x203040)
FillRect(20, 20, 60, 40, 0xFF0000)

local clicks, keys, chars = {}, {}, {}
InstallEventHandler{
  MouseButton = function(e) clicks[#clicks + 1] = {e.x, e.y, e.button, e.pressed} end,
  Key = function(e)
    if e.key ~= 0 then keys[#keys + 1] = {e.key, e.pressed} end
    -- Return grows the display: the window follows.
    if e.key == 274 and e.pressed then
      ResizeDisplay(1, 260, 150)
      SelectDisplay(1)
      FillRect(200, 100, 60, 50, 0x00FF00)
    end
  end,
  Character = function(e) chars[#chars + 1] = e.text end,
}

D.act({
  "id=$(xdotool search --sync --name '^Display 1$' | head -n 1)",
  "xdotool windowactivate --sync $id",
  "xdotool mousemove --window $id 31 31", -- a step beside first: the wait below ends only on a move
  "xdotool mousemove --sync --window $id 30 30",
  "xdotool click 1",
  "xdotool key a",
  "xwd -id $id -silent -out " .. shot,
  "xdotool key Return",
  "sleep 0.5",
  "xwininfo -id $id | grep -E 'Width|Height' > " .. size,
  "wmctrl -i -c $id",
}, data .. "/desktop_display_window.log")
RunEventLoop()

T.eq(#clicks, 2, "a press and a release")
T.eq(clicks[1][1], 30, "x in the display")
T.eq(clicks[1][2], 30, "y in the display")
T.eq(clicks[1][3], 1, "the left button")
T.eq(clicks[1][4], true, "pressed first")
T.eq(clicks[2][4], false, "then released")
T.eq(keys[1][1], 97, "the key's code is its character")
T.eq(keys[1][2], true, "pressed")
T.eq(chars[1], "a", "and it types a")

T.eq(os.execute(string.format("convert xwd:%s %s/desktop_display_window.png", shot, data)), true, "the screenshot")
local function shown(x, y)
  local p = assert(io.popen(string.format(
    "convert %s/desktop_display_window.png -format '%%[fx:int(255*r)],%%[fx:int(255*g)],%%[fx:int(255*b)]' -crop 1x1+%d+%d info:",
    data, x, y)))
  local out = p:read("a")
  p:close()
  return out
end
T.eq(shown(40, 40), "255,0,0", "the window shows the red rectangle")
T.eq(shown(150, 100), "32,48,64", "and the cleared background")

local f = assert(io.open(size))
local text = f:read("a")
f:close()
T.eq(tonumber(text:match("Width:%s*(%d+)")), 260, "the window took the display's new width")
T.eq(tonumber(text:match("Height:%s*(%d+)")), 150, "and its height")

-- With the GUI plugin waiting for its own input: a display a widget shows gets no window of its own, another
-- one does, and its input still wakes the loop.
CloseDisplay(1)
Require("ferrolin")
OpenDisplay(3, 100, 80)
OpenDisplay(4, 120, 90)
tiko.CreateApp([[<application><window id="win" title="Shown"><vgroup><kestrune id="canvas" display="3"/></vgroup></window></application>]])
local fourth = 0
InstallEventHandler{MouseButton = function(e) if e.display == 4 then fourth = fourth + 1 end end}
D.act({
  "id=$(xdotool search --sync --name '^Display 4$' | head -n 1)",
  "test -z \"$(xdotool search --name '^Display 3$')\"",
  "xdotool windowactivate --sync $id",
  "xdotool mousemove --window $id 31 31", -- a step beside first: the wait below ends only on a move
  "xdotool mousemove --sync --window $id 30 30",
  "xdotool click 1",
  "wmctrl -i -c $id",
}, data .. "/desktop_display_window_gui.log")
RunEventLoop()
T.eq(fourth, 2, "the press and release in display 4's window reached the script")
tiko.FreeApp()
