-- The resident size of a script that fills a list of ROWS rows, shows it,
-- scrolls through every row and frees its application: what the process
-- holds before the application, with it, and after FreeApp.
--   build/bin/kestrune --headless bench/gui/freed_list.lua [ROWS]
Require("ferrolin")
Require("robot")
local rows = tonumber(arg[1]) or 100000
local resident = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../common/resident.lua")

local names, sizes = {}, {}
for i = 1, rows do
  names[i] = string.format("file%06d", (i * 7919) % rows)
  sizes[i] = string.format("%09d", (i * 104729) % 1000003)
end
collectgarbage()
local start = resident()
tiko.CreateApp([[<application><window id="w" title="List" width="400" height="300"><vgroup>
  <listview id="list"><column title="Name"/><column title="Size" sortable="true"/><column title="Kind"/></listview>
  </vgroup></window></application>]])
tiko.Set("w", "Open", 1)
tiko.Set("list", "Quiet", 1)
for i = 1, rows do tiko.DoMethod("list", "Insert", "Bottom", names[i], sizes[i], "text") end
tiko.Set("list", "Quiet", 0)
robot.Pump()
local full = resident()
for r = 0, rows - 1, 8 do tiko.DoMethod("list", "Jump", r) end
robot.Pump()
local scrolled = resident()
tiko.FreeApp()
collectgarbage()
local freed = resident()
local mb = function(kb) return kb / 1024 end
print(string.format("resident MB: start %.1f, filled %.1f, scrolled %.1f, after FreeApp %.1f (%.1f over the start)",
                    mb(start), mb(full), mb(scrolled), mb(freed), mb(freed - start)))
