-- Events from a robot click to the script's callback, against the host
-- delivering the same number of empty events of its own; and DoMethod of a
-- method that does nothing, against the same method sent straight to the
-- widget layer (through the robot, so both pay one script call).
--   kestrune events.lua [EVENTS] [REPS]
Require("ferrolin")
Require("robot")
local count = tonumber(arg[1]) or 10000
local reps = tonumber(arg[2]) or 5

local function median(t)
  table.sort(t)
  return t[(#t + 1) // 2]
end

local function time(f)
  local samples = {}
  for _ = 1, reps do
    local t0 = Clock()
    f()
    samples[#samples + 1] = (Clock() - t0) / count
  end
  return median(samples)
end

local delivered = 0
InstallEventHandler{Ferrolin = function() delivered = delivered + 1 end,
                    UserEvent = function() delivered = delivered + 1 end}

local function drain()
  while CheckEvents() > 0 or robot.Pending() > 0 do end
end

tiko.CreateApp([[<application id="app"><window id="w"><vgroup>
  <button id="heard">Heard</button><button>Unheard</button>
</vgroup></window></application>]])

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

local plugin = full - host - layer
print(string.format("%-44s %10s", "per event", "us"))
print(string.format("%-44s %10.3f", "host: empty event delivered", host * 1e6))
print(string.format("%-44s %10.3f", "widget layer: click without listener", layer * 1e6))
print(string.format("%-44s %10.3f", "click to callback", full * 1e6))
print(string.format("%-44s %10.3f  (%.2f x the host's dispatch)", "the plugin's share", plugin * 1e6, plugin / host))
print(string.format("%-44s %10.0f", "events per second, click to callback", 1 / full))

-- DoMethod of a no-op against the layer's own method call.
local button = robot.Object("heard")
local ABOUT = 0x8042D21D -- the toolkit's About method: it answers 0 at once
local direct = time(function() for _ = 1, count do robot.Method(button, ABOUT, 0) end end)
local method = time(function() for _ = 1, count do tiko.DoMethod("app", "AboutMUI") end end)
print(string.format("%-44s %10.3f", "robot.Method, the About method", direct * 1e6))
print(string.format("%-44s %10.3f  (%.2f x)", "tiko.DoMethod, AboutMUI (answers 0)", method * 1e6, method / direct))
tiko.FreeApp()
