-- A window on a real (virtual) desktop: xdotool clicks its button, types
-- into its text entry and drags its slider, and the window manager asks it
-- to close; the script's callbacks receive each of these through the host's
-- loop. The window on the screen shows what the layer drew.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

SetAppInfo{title = "Desktop test"}
tiko.CreateApp([[
<application>
  <window id="main" title="Desktop test" notify="CloseRequest">
    <vgroup>
      <button id="ok">Press me</button>
      <textentry id="name" notify="Text"/>
      <slider id="level" min="0" max="100" level="10" notify="Level"/>
    </vgroup>
  </window>
</application>]])

local id = D.window("main")
-- The window manager reads the title as UTF-8, also outside ASCII.
tiko.Set("main", "Title", "Grüße – Desktop test")
T.settle()
local xprop = io.popen("xprop -id " .. id .. " _NET_WM_NAME WM_NAME")
local names = xprop:read("a")
xprop:close()
T.ok(names:find('_NET_WM_NAME(UTF8_STRING) = "Grüße – Desktop test"', 1, true), "the title in UTF-8: " .. names)
T.ok(names:find('WM_NAME(UTF8_STRING) = "Grüße – Desktop test"', 1, true), "the old title property too: " .. names)
local shot = data .. "/desktop_window.xwd"
os.remove(shot)
local bx, by = D.at("main", "ok")
local nx, ny = D.at("main", "name")
local sx, sy = D.at("main", "level")
local left = D.at("main", "level", 0)
local right = D.at("main", "level", 1)
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, bx, by), "xdotool click 1",
  D.move(id, nx, ny), "xdotool click 1",
  -- A keyboard that has ü and ß: xdotool then types them with their own keys
  -- instead of binding a spare key for a moment, which a busy machine can
  -- undo before the window has read the key.
  "setxkbmap de",
  "xdotool type --delay 30 'Grüße, Welt'",
  -- The knob is taken where it is and dragged past both ends.
  D.move(id, sx, sy), "xdotool mousedown 1", D.move(id, left - 40, sy), D.move(id, right + 40, sy),
  "xdotool mouseup 1",
  D.move(id, 2, 2),
  "sleep 0.5",
  "xwd -id " .. id .. " -silent -out " .. shot,
  "wmctrl -i -c " .. id,
}, data .. "/desktop_window.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  got[#got + 1] = msg.id .. " " .. msg.attribute .. " " .. tostring(msg.triggervalue)
  print("callback: " .. got[#got])
  if msg.id == "main" and msg.attribute == "CloseRequest" then
    -- The layer's own picture of the window, as the screenshot was taken.
    robot.Screenshot(data .. "/desktop_layer.png", "main")
    EndEventLoop()
  end
end}
RunEventLoop()

local function has(event)
  for _, e in ipairs(got) do if e == event then return true end end
  return false
end
T.ok(has("ok Pressed 0"), "the click on the button")
T.eq(tiko.Get("name", "Text"), "Grüße, Welt", "the typed text")
T.ok(has("name Text Grüße, Welt"), "the text entry's notification")
T.ok(has("level Level 0"), "the slider dragged to its left end")
T.eq(got[#got - 1], "level Level 100", "the slider dragged to its right end, last before closing")
T.ok(got[#got]:find("^main CloseRequest "), "the window manager's close request, last: " .. got[#got])

-- The desktop window shows the inside of the layer's window: the layer's
-- picture without its own borders, pixel for pixel but for a small tolerance.
local _, bl, bt, br, bb = robot.Desktop("main")
local _, _, w, h = robot.Box("main")
local inside = string.format("%dx%d+%d+%d", w - bl - br, h - bt - bb, bl, bt)
T.eq(os.execute(string.format("convert %s/desktop_layer.png -crop %s +repage %s/desktop_layer_inside.png", data,
  inside, data)), true, "cropping the layer's picture")
T.eq(os.execute(string.format("convert xwd:%s %s/desktop_window.png", shot, data)), true, "the screenshot")
local differing, out = D.differing(data .. "/desktop_window.png", data .. "/desktop_layer_inside.png", 3)
T.ok(differing, "compare answered: " .. out)
T.ok(differing <= (w - bl - br) * (h - bt - bb) // 100, "pixels that differ: " .. differing)
print("pixels differing: " .. differing)
tiko.FreeApp()
