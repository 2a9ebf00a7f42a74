-- Each callback sees the value its attribute fired with, however often the
-- widget changes before the host delivers the event; events still queued
-- when their object goes, or dropped for want of a handler, take nothing
-- with them (the host reports leaks at exit).
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local got = {}
local function record(m) got[#got + 1] = m.id .. "=" .. tostring(m.triggervalue) end
InstallEventHandler{Ferrolin = record}
local function took()
  local text = table.concat(got, " ")
  got = {}
  return text
end

local function pump(times)
  for _ = 1, times do RunHooks(0) end
end

tiko.CreateApp([[
<application>
  <window id="main" title="Values">
    <vgroup id="g">
      <slider id="level" min="0" max="10" level="0" notify="Level"/>
      <checkbox id="check" notify="Selected"/>
      <textentry id="name" notify="Text"/>
      <button id="ok">OK</button>
    </vgroup>
  </window>
</application>]])
tiko.Set("main", "Open", true)
T.drain()
took()

-- Changes queued before the pump runs, and changes made after the pump
-- posted their events but before delivery: each event keeps its own value.
local cases = {
  {"numbers set twice before the pump", function()
    tiko.Set("level", "Level", 3)
    tiko.Set("level", "Level", 8)
    pump(2)
  end, "level=3 level=8"},
  {"robot drags, the widget set again before delivery", function()
    robot.Drag("level", 2)
    pump(1)
    tiko.Set("level", "Level", 9)
    pump(1)
  end, "level=2 level=9"},
  {"booleans", function()
    tiko.Set("check", "Selected", true)
    tiko.Set("check", "Selected", false)
    pump(2)
  end, "check=1 check=0"},
  {"texts typed, then replaced before delivery", function()
    robot.Type("name", "a")
    pump(1)
    tiko.Set("name", "Text", "replaced")
    pump(1)
  end, "name=a name=replaced"},
}
for _, case in ipairs(cases) do
  local name, act, expected = case[1], case[2], case[3]
  act()
  CheckEvents()
  T.drain()
  T.eq(took(), expected, name)
end

-- Events dropped unseen (no handler) free their records when a later one is delivered.
InstallEventHandler{Ferrolin = false}
tiko.Set("level", "Level", 1)
tiko.Set("level", "Level", 2)
pump(2)
CheckEvents()
InstallEventHandler{Ferrolin = record}
tiko.Set("level", "Level", 5)
T.drain()
T.eq(took(), "level=5", "only the event posted with a handler")

-- An object freed with its events queued: they never arrive.
tiko.CreateObject('<textentry id="loose" notify="Text"/>', "main")
tiko.Set("loose", "Text", "gone")
tiko.Set("level", "Level", 6)
pump(2)
tiko.FreeObject("loose")
T.drain()
T.eq(took(), "level=6", "the freed text field's event went with it")

-- The application freed with events queued and undelivered.
tiko.Set("level", "Level", 7)
tiko.Set("check", "Selected", true)
pump(2)
tiko.FreeApp()
T.drain()
T.eq(took(), "", "events of a freed application never arrive")
