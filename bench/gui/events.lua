-- Events from a robot click to the script's callback, against the host
-- delivering the same number of empty events of its own; and DoMethod of a
-- method that does nothing, against the same method sent straight to the
-- widget layer (through the robot, so both pay one script call).
--   kestrune events.lua [EVENTS] [REPS]
Require("ferrolin")
Require("robot")
local count = tonumber(arg[1]) or 10000
local reps = tonumber(arg[2]) or 5

local here = arg[0]:match("^(.*)/") or "."
local time = dofile(here .. "/timing.lua")(count, reps)

local delivered = 0
InstallEventHandler{Ferrolin = function() delivered = delivered + 1 end,
                    UserEvent = function() delivered = delivered + 1 end}

local function drain()
  while CheckEvents() > 0 or robot.Pending() > 0 do end
end

tiko.CreateApp([[<application id="app">
  <window id="w"><vgroup><button id="heard">Heard</button><button>Unheard</button>
    <listview id="rows" notify="Active"><column title="Name"><item>one</item><item>two</item><item>three</item></column>
    </listview></vgroup></window>
  <window id="hidden" open="false"><vgroup>
    <slider id="quiet" max="1000000"/><slider id="loud" max="1000000" notify="Level"/>
  </vgroup></window>
</application>]])

-- The host alone: empty events posted and delivered.
local host = time(function()
  for _ = 1, count do PostUserEvent() end
  drain()
end)
-- The widget layer alone: the same clicks on a button nobody listens to.
local layer = time(function()
  for _ = 1, count do robot.Click({window = "w", label = "Unheard"}) end
  drain()
end)
-- Everything: clicks on a button with an id, delivered to the callback.
delivered = 0
local full = time(function()
  for _ = 1, count do robot.Click("heard") end
  drain()
end)
assert(delivered == count * reps, "every click reaches the callback")
-- A click on a list row (each on another row, so each changes the active row) to the callback.
delivered = 0
local row = 0
local listRow = time(function()
  for _ = 1, count do row = (row + 1) % 3; robot.Row("rows", row, 0) end
  drain()
end)
assert(delivered == count * reps, "every row click reaches the callback")

-- The plugin's own share, measured where the layer costs little: a Set of a slider in a closed
-- window, without and with a notification that brings each change to the callback.
local level = 0
local quiet = time(function()
  for _ = 1, count do level = level + 1; tiko.Set("quiet", "Level", level) end
  drain()
end)
delivered = 0
local loud = time(function()
  for _ = 1, count do level = level + 1; tiko.Set("loud", "Level", level); CheckEvents() end
end)
assert(delivered == count * reps, "every change reaches the callback")
local plugin = loud - quiet - host

print(string.format("%-48s %10s", "per event", "us"))
print(string.format("%-48s %10.3f", "host: empty event posted and delivered", host * 1e6))
print(string.format("%-48s %10.3f", "widget layer: click without listener", layer * 1e6))
print(string.format("%-48s %10.3f  (%.0f events/s)", "robot click to callback", full * 1e6, 1 / full))
print(string.format("%-48s %10.3f", "robot click on a list row to callback", listRow * 1e6))
print(string.format("%-48s %10.3f", "Set of a slider, no listener", quiet * 1e6))
print(string.format("%-48s %10.3f", "Set of a slider, change delivered to callback", loud * 1e6))
print(string.format("%-48s %10.3f  (%.2f x the host's empty event)", "  the plugin's share of a delivered event",
                    plugin * 1e6, plugin / host))

-- DoMethod of a no-op against the layer's own method call.
local button = robot.Object("heard")
local ABOUT = 0x8042D21D -- the toolkit's About method: it answers 0 at once
local direct = time(function() for _ = 1, count do robot.Method(button, ABOUT, 0) end end)
local method = time(function() for _ = 1, count do tiko.DoMethod("app", "AboutMUI") end end)
print(string.format("%-48s %10.3f", "robot.Method, the About method", direct * 1e6))
print(string.format("%-48s %10.3f  (%.2f x)", "tiko.DoMethod, AboutMUI (answers 0)", method * 1e6, method / direct))
tiko.FreeApp()
