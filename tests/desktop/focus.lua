-- Focus on a real (virtual) desktop: keys typed right after the window opens
-- reach its first field without a click, Tab moves on to the button and the
-- space bar presses it, Alt with its underlined letter presses it once, and a tooltip shows once the pointer rests on the
-- button (the pump is woken for it: no other event comes meanwhile). The
-- focus ring, the hover and the shown tooltip add no wake-ups: the process
-- sleeps while the pointer rests.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

SetAppInfo{title = "Desktop focus test"}
tiko.CreateApp([[
<application>
  <window id="main" title="Desktop focus" notify="CloseRequest">
    <vgroup>
      <textentry id="name"/>
      <button id="ok" tooltip="Presses it">_Press me</button>
      <rectangle height="40"/>
    </vgroup>
  </window>
</application>]])

local id = D.window("main")
local shot = data .. "/desktop_focus.xwd"
os.remove(shot)
local bx, by = D.at("main", "ok")
D.act({
  "xdotool windowactivate --sync " .. id,
  "xdotool type --delay 30 'Hello'",
  "xdotool key Tab",
  "xdotool key space",
  "xdotool key alt+p",
  D.move(id, bx, by),
  "sleep 1.2",
  "xwd -id " .. id .. " -silent -out " .. shot,
  "sleep 5",
  "wmctrl -i -c " .. id,
}, data .. "/desktop_focus.log")

local got, tip, pressedAt, pressedCpu, seconds, waited = {}, nil, 0, 0, 0, 0
InstallEventHandler{Ferrolin = function(msg)
  got[#got + 1] = msg.id .. " " .. msg.attribute
  if msg.id == "ok" then pressedAt, pressedCpu = Clock(), D.cpuSeconds() end
  if msg.id == "main" and msg.attribute == "CloseRequest" then
    seconds, waited = D.cpuSeconds() - pressedCpu, Clock() - pressedAt
    tip = robot.Tooltip()
    robot.Screenshot(data .. "/desktop_focus_layer.png", "main")
    EndEventLoop()
  end
end}
RunEventLoop()

T.eq(tiko.Get("name", "Text"), "Hello", "typed at once into the focused field")
T.eq(table.concat(got, ", "), "ok Pressed, ok Pressed, main CloseRequest", "Tab and Space, then Alt+P pressed the button")
T.eq(tiko.Get("main", "ActiveObject"), "ok", "the button has the focus")
T.eq(tip, "Presses it", "the tooltip shows while the pointer rests on the button")
-- The tooltip was on the desktop before anything but the timer woke the pump.
T.eq(os.execute(string.format("convert xwd:%s %s/desktop_focus.png", shot, data)), true, "the screenshot")
local p = assert(io.popen(string.format("convert %s/desktop_focus.png txt:- | grep -ci '#FFFFE1'", data)))
local tipPixels = tonumber(p:read("a")) or 0
p:close()
T.ok(tipPixels > 100, "the tooltip's box in the desktop window: " .. tipPixels .. " pixels")
-- From the press on: the pointer moved, the tooltip came, then six seconds of rest.
print(string.format("CPU after the press: %.3f s over %.1f s (%.2f %%)", seconds, waited, 100 * seconds / waited))
T.ok(waited >= 6, "waited " .. waited .. " s")
T.ok(seconds < 0.01 * waited, string.format("CPU with the focus ring, hover and tooltip shown: %.3f s over %.1f s",
                                            seconds, waited))
tiko.FreeApp()
