-- The Texteditor on a real (virtual) desktop: a line typed with xdotool, a
-- word double-clicked and made bold with Ctrl+B, another word marked by a
-- double click and copied with Ctrl+C, which the desktop's clipboard then
-- holds for another program (xclip), as plain text also for the bold word. The window on the screen shows what the
-- layer drew.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

SetAppInfo{title = "Editor desktop test"}
robot.SetAddOn("TextEditor.mcc", 1, 15, 48)
tiko.CreateApp([[
<application>
  <window id="main" title="Editor desktop test" notify="CloseRequest">
    <vgroup><texteditor id="ed" width="400" height="120"/></vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Where the words will stand once typed: the same line set for a moment and
-- clicked through by the robot, each x the first to put the cursor inside
-- the word (after its third character).
local line = "hello brave world"
tiko.Set("ed", "Text", line)
T.drain()
local function cursorAt(x, y) return D.cursorAt("ed", x, y) end
local rowY
for y = 0, 40 do
  if cursorAt(200, y) == #line then rowY = y + 4 break end
end
T.ok(rowY, "the line can be reached by a click")
local braveX, worldX
for x = 0, 200 do
  local at = cursorAt(x, rowY)
  braveX = braveX or (at == 9 and x or nil)
  worldX = worldX or (at == 15 and x or nil)
end
T.ok(braveX and worldX, "both words can be reached by a click")
tiko.Set("ed", "Text", "")
T.drain()

local ex, ey = D.at("main", "ed", 0, 0)
local shot = data .. "/desktop_texteditor.xwd"
local clip = data .. "/desktop_texteditor.clip"
os.remove(shot)
os.remove(clip)
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, ex + 200, ey + rowY), "xdotool click 1",
  "xdotool type --delay 30 '" .. line .. "'",
  D.move(id, ex + braveX, ey + rowY), "xdotool click --repeat 2 --delay 60 1",
  "xdotool key ctrl+b",
  D.move(id, ex + worldX, ey + rowY), "xdotool click --repeat 2 --delay 60 1",
  "xdotool key ctrl+c",
  "xclip -o -selection clipboard > " .. clip,
  -- The bold word copied: other programs get its text without style codes.
  D.move(id, ex + braveX, ey + rowY), "xdotool click --repeat 2 --delay 60 1",
  "xdotool key ctrl+c",
  "xclip -o -selection clipboard > " .. clip .. ".bold",
  D.move(id, 2, 2),
  "sleep 0.5",
  "xwd -id " .. id .. " -silent -out " .. shot,
  "wmctrl -i -c " .. id,
}, data .. "/desktop_texteditor.log")

InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" and msg.attribute == "CloseRequest" then
    -- The layer's own picture of the window, as the screenshot was taken.
    robot.Screenshot(data .. "/desktop_texteditor_layer.png", "main")
    EndEventLoop()
  end
end}
RunEventLoop()

T.eq(tiko.Get("ed", "Text"), "hello \27bbrave\27n world", "the typed line with the double-clicked word made bold")
local from, to = tiko.DoMethod("ed", "GetSelection")
T.eq(from .. "," .. to, "6,11", "the bold word marked again by the double click")
local f = io.open(clip)
T.ok(f, "xclip wrote what the clipboard held")
T.eq(f:read("a"), "world", "the desktop's clipboard holds the copied word")
f:close()
f = io.open(clip .. ".bold")
T.ok(f, "xclip wrote the second copy")
T.eq(f:read("a"), "brave", "a bold word reaches other programs as plain text")
f:close()
os.remove(clip .. ".bold")

local differing, allowed, out = D.showsLayer("main", shot, data .. "/desktop_texteditor_layer.png")
T.ok(differing, "compare answered: " .. out)
T.ok(differing <= allowed, "pixels that differ: " .. tostring(differing))
tiko.FreeApp()
