-- Text fields and the desktop's clipboard and primary selection on a real
-- (virtual) desktop: a line typed into a field, marked with Ctrl+A and
-- copied with Ctrl+C is read by another program (xclip) from the clipboard
-- and, marked, from the primary selection; text another program put on the
-- clipboard is pasted by Ctrl+V, and its primary selection by a middle click.
-- Then, with the field focused and its caret shown, the process sleeps:
-- under 1 % of a core over five seconds of waiting.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

SetAppInfo{title = "Fields desktop test"}
tiko.CreateApp([[
<application>
  <window id="main" title="Fields desktop test" notify="CloseRequest">
    <vgroup><textentry id="a"/><textentry id="b"/><button id="ok">OK</button></vgroup>
  </window>
</application>]])
local id = D.window("main")

local ax, ay = D.at("main", "a", 0.5, 0.5)
local bx, by = D.at("main", "b", 0.9, 0.5)
local clip, primary = data .. "/desktop_text_fields.clip", data .. "/desktop_text_fields.primary"
os.remove(clip)
os.remove(primary)
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, ax, ay), "xdotool click 1",
  "xdotool type --delay 30 'hello world'",
  "xdotool key ctrl+a",
  "xdotool key ctrl+c",
  "xclip -o -selection clipboard > " .. clip,
  "xclip -o -selection primary > " .. primary,
  "printf 'pasted' | xclip -i -selection clipboard",
  D.move(id, bx, by), "xdotool click 1",
  "xdotool key ctrl+v",
  "printf ' and more' | xclip -i -selection primary",
  D.move(id, bx - 1, by), "xdotool click 2",
  "sleep 0.3",
  "wmctrl -i -c " .. id,
}, data .. "/desktop_text_fields.log")

InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" and msg.attribute == "CloseRequest" then EndEventLoop() end
end}
RunEventLoop()

local function read(path)
  local f = io.open(path)
  T.ok(f, "xclip wrote " .. path)
  local text = f:read("a")
  f:close()
  return text
end
T.eq(tiko.Get("a", "Text"), "hello world", "the typed line")
T.eq(read(clip), "hello world", "Ctrl+C put the marked text on the desktop's clipboard")
T.eq(read(primary), "hello world", "marking with Ctrl+A made it the primary selection")
T.eq(tiko.Get("b", "Text"), "pasted and more",
     "Ctrl+V pasted the clipboard of another program, a middle click its primary selection")

-- Idle with a focused field: nothing wakes the process (the caret does not blink).
D.act({"sleep 5", "wmctrl -i -c " .. id}, data .. "/desktop_text_fields_idle.log")
local before, started = D.cpuSeconds(), Clock()
RunEventLoop()
local seconds, waited = D.cpuSeconds() - before, Clock() - started
print(string.format("CPU while waiting with a focused field: %.3f s over %.1f s (%.2f %%)", seconds, waited,
                    100 * seconds / waited))
T.ok(waited >= 5, "waited " .. waited .. " s")
T.ok(seconds < 0.01 * waited, string.format("CPU while waiting %.3f s over %.1f s", seconds, waited))
tiko.FreeApp()
