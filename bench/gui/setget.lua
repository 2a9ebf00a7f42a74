-- Set and Get of one attribute by id through the GUI plugin, against the same set and get
-- straight on the widget layer (through the robot, so both pay the same script call), in
-- applications of 10 and 5,000 objects.
--   kestrune setget.lua [CALLS] [REPS]
Require("ferrolin")
Require("robot")
local calls = tonumber(arg[1]) or 20000
local reps = tonumber(arg[2]) or 5
local LEVEL = 0x8042AE3A

local function description(objects)
  local parts = {'<application><window id="w" open="false"><vgroup>'}
  local rows = math.max(1, objects // 10)
  local n = 0
  for r = 1, rows do
    parts[#parts + 1] = '<hgroup>'
    for c = 1, 10 do
      n = n + 1
      if n == 1 then parts[#parts + 1] = '<slider id="target" min="0" max="1000000"/>'
      else parts[#parts + 1] = string.format('<text id="t%d">%d</text>', n, n) end
    end
    parts[#parts + 1] = '</hgroup>'
  end
  parts[#parts + 1] = '</vgroup></window></application>'
  return table.concat(parts)
end

local here = arg[0]:match("^(.*)/") or "."
local time = dofile(here .. "/timing.lua")(calls, reps)

print(string.format("%-26s %10s %10s %7s", "call (per call)", "plugin us", "direct us", "ratio"))
for _, objects in ipairs{10, 5000} do
  tiko.CreateApp(description(objects))
  local slider = robot.Object("target")
  local set = time(function() for i = 1, calls do tiko.Set("target", "Level", i) end end)
  local setDirect = time(function() for i = 1, calls do robot.Set(slider, LEVEL, i) end end)
  local get = time(function() for _ = 1, calls do tiko.Get("target", "Level") end end)
  local getDirect = time(function() for _ = 1, calls do robot.Get(slider, LEVEL) end end)
  print(string.format("%-26s %10.3f %10.3f %7.2f", "Set, " .. objects .. " objects", set * 1e6, setDirect * 1e6, set / setDirect))
  print(string.format("%-26s %10.3f %10.3f %7.2f", "Get, " .. objects .. " objects", get * 1e6, getDirect * 1e6, get / getDirect))
  tiko.FreeApp()
end
