-- Scrolling the help page from the keyboard on a real (virtual) desktop: a
-- click into the HTML view gives it the focus, then Page Down moves the page
-- by a page (the view's height less a line), Down by a line and End to the
-- bottom; Home goes back to the top.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local kVirtTop, kVirtHeight = 0x80425200, 0x80423038

local paragraphs = {}
for i = 1, 40 do paragraphs[#paragraphs + 1] = "<p>Paragraph " .. i .. " of the help page.</p>" end
tiko.CreateApp([[
<application>
  <window id="main" title="Help keys" width="400" height="300" notify="CloseRequest">
    <vgroup>
      <button id="back" notify="Pressed">Back</button>
      <htmlview id="page" contents="]] .. table.concat(paragraphs):gsub("<", "&lt;"):gsub(">", "&gt;") .. [["/>
    </vgroup>
  </window>
</application>]])

local id = D.window("main")
local _, _, _, viewHeight = robot.Box("page")
local px, py = D.at("main", "page", 0.8, 0.5)

-- Each phase ends with a press of Back, so the script reads the page's place between phases.
local function phase(keys, log)
  local commands = {"xdotool windowactivate --sync " .. id}
  for _, k in ipairs(keys) do commands[#commands + 1] = k end
  local bx, by = D.at("main", "back")
  commands[#commands + 1] = D.move(id, bx, by)
  commands[#commands + 1] = "xdotool mousedown 1 mouseup 1"
  D.act(commands, data .. "/" .. log)
  InstallEventHandler{Ferrolin = function(msg) if msg.id == "back" then EndEventLoop() end end}
  RunEventLoop()
  return robot.Get("page", kVirtTop)
end

local page = phase({D.move(id, px, py), "xdotool mousedown 1 mouseup 1", "xdotool key Next"}, "htmlview_keys_1.log")
T.ok(page > viewHeight // 2 and page < viewHeight, "Page Down after a click into the view moved it by a page: " .. page)
local line = phase({D.move(id, px, py), "xdotool mousedown 1 mouseup 1", "xdotool key Down"}, "htmlview_keys_2.log")
T.ok(line > page and line - page < 40, "Down moved it by a line: " .. line)
local bottom = phase({D.move(id, px, py), "xdotool mousedown 1 mouseup 1", "xdotool key End"}, "htmlview_keys_3.log")
T.ok(bottom > line and bottom >= robot.Get("page", kVirtHeight) - viewHeight, "End went to the bottom: " .. bottom)
T.eq(phase({D.move(id, px, py), "xdotool mousedown 1 mouseup 1", "xdotool key Home"}, "htmlview_keys_4.log"), 0,
     "Home went to the top")
tiko.FreeApp()
