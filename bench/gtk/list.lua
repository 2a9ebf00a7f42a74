-- A Listview of ROWS rows of three columns on a shown window: filled (quiet
-- while filling, as a script filling a list does) to the first frame; sorted
-- by the size column to the frame after it; STEPS PageDown steps, each drawn
-- (CPU of this process and of the X server); cleared to the frame after it;
-- the resident size after the fill and after the Clear. compare.sh runs it
-- beside the GTK peer's GtkListStore in a GtkTreeView.
--   kestrune list.lua [ROWS] [STEPS]
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local M = dofile(here .. "measure.lua")
local rows, steps = tonumber(arg[1]) or 100000, tonumber(arg[2]) or 50
local kQuiet = 0x8042D8C7

-- The cells are made before any clock starts, as the peer makes them.
local names, sizes = {}, {}
for i = 1, rows do
  names[i] = string.format("file%06d", (i * 7919) % rows)
  sizes[i] = string.format("%09d", (i * 104729) % 1000003)
end

M.show([[<application><window id="w" title="List" width="400" height="300"><vgroup>
  <listview id="list"><column title="Name"/><column title="Size" sortable="true"/><column title="Kind"/></listview>
  </vgroup></window></application>]], "w")
local t0 = Clock()
robot.Set("list", kQuiet, 1)
for i = 1, rows do tiko.DoMethod("list", "Insert", "Bottom", names[i], sizes[i], "text") end
robot.Set("list", kQuiet, 0)
M.frame()
M.report("fill_ms", (Clock() - t0) * 1000)
M.report("rss_fill_mb", M.rssMb())

t0 = Clock()
tiko.DoMethod("list", "Sort")
M.frame()
M.report("sort_ms", (Clock() - t0) * 1000)

tiko.Set("list", "Active", "Top")
M.frame()
M.report("pagedown_cpu_ms", M.cpuPerStep(steps, function() robot.Key({name = "list"}, "pagedown") end))
assert(tiko.Get("list", "Active") > 0, "PageDown moved the active row")

t0 = Clock()
tiko.DoMethod("list", "Clear")
M.frame()
M.report("clear_ms", (Clock() - t0) * 1000)
M.report("rss_clear_mb", M.rssMb())
tiko.FreeApp()
