-- The font and colour requesters as modal windows on a real (virtual)
-- desktop, opened from their pop-up gadgets: the font requester lists the
-- families fontconfig knows with the initial one preselected and answers
-- "name/size"; the colour requester answers its sliders as 0xRRGGBB; Escape
-- cancels both. A queued robot answer still comes first, without a window.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

SetAppInfo{title = "Pickers test"}
tiko.CreateApp([[
<application>
  <window id="main" title="Pickers test" notify="CloseRequest">
    <vgroup>
      <popfont id="font" title="Pick a font" font="DejaVu Sans/10" notify="Font"/>
      <popcolor id="colour" title="Pick a colour" rgb="#102030" notify="RGB"/>
      <button id="done" notify="Pressed">Done</button>
    </vgroup>
  </window>
</application>]])
local id, left, top = D.window("main")

-- The family after the preselected one, in the list's order.
local p = assert(io.popen("fc-list --format '%{family[0]}\\n' | LC_ALL=C sort -u"))
local families = {}
for line in p:lines() do if line ~= "" then families[#families + 1] = line end end
p:close()
local nextFamily
for i, name in ipairs(families) do
  if name == "DejaVu Sans" then nextFamily = families[i + 1] end
end
T.ok(nextFamily ~= nil, "fontconfig knows DejaVu Sans and a family after it")

local function opener(widget)
  local l, t, w, h = robot.Box(widget)
  return D.move(id, l + w - 8 - left, t + h // 2 - top), "xdotool click 1"
end
local function await(title)
  return "xdotool search --sync --name '^" .. title .. "$' windowactivate --sync"
end
local function keys(...) return "xdotool key --delay 60 " .. table.concat({...}, " ") end

-- Each case opens a requester, acts in it, then presses Done, which ends the wait.
local cases = {
  {name = "font: a row, a size and Return", widget = "font", attribute = "Font", expected = nextFamily .. "/14",
   steps = {await("Pick a font"), keys("shift+Tab", "Down", "Tab", "BackSpace", "BackSpace"),
            "xdotool type --delay 30 14", keys("Return")}},
  {name = "font: Escape", widget = "font", attribute = "Font", expected = nextFamily .. "/14",
   steps = {await("Pick a font"), keys("Down", "Escape")}},
  {name = "font: a queued answer", widget = "font", attribute = "Font", expected = "DejaVu Serif/20",
   queue = {"text", "DejaVu Serif/20"}, steps = {}},
  {name = "colour: a slider keyed and OK", widget = "colour", attribute = "RGB", expected = 0x152030,
   steps = {await("Pick a colour"), keys("Right", "Right", "Right", "Right", "Right", "Tab", "Tab", "Tab", "Return")}},
  {name = "colour: Escape", widget = "colour", attribute = "RGB", expected = 0x152030,
   steps = {await("Pick a colour"), keys("Left", "Escape")}},
  {name = "colour: a queued answer", widget = "colour", attribute = "RGB", expected = 0xABCDEF,
   queue = {"colour", 0xABCDEF}, steps = {}},
}
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "done" then EndEventLoop() end
end}
for i, case in ipairs(cases) do
  if case.queue then robot.Answer(case.queue[1], case.queue[2]) end
  local steps = {opener(case.widget)}
  for _, step in ipairs(case.steps) do steps[#steps + 1] = step end
  steps[#steps + 1] = D.move(id, D.at("main", "done"))
  steps[#steps + 1] = "xdotool click 1"
  D.act(steps, data .. "/font_colour_" .. i .. ".log")
  RunEventLoop()
  T.eq(tiko.Get(case.widget, case.attribute), case.expected, case.name)
  local last = robot.Requests()[#robot.Requests()]
  T.eq(last.note, case.queue and "" or "answered on the desktop", case.name .. ": how it was answered")
  T.eq(last.queued, case.queue and 1 or 0, case.name .. ": from the queue or not")
end
tiko.FreeApp()
