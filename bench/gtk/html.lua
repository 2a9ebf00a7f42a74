-- The HTML view on a shown 800 x 600 window: the page of FILE set as its
-- contents, to the first frame; STEPS PageDown steps, each drawn (CPU of this
-- process and of the X server); the resident size. compare.sh runs it beside
-- the GTK peer's litehtml in a plain GTK/cairo container.
--   kestrune html.lua FILE [STEPS]
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local M = dofile(here .. "measure.lua")
local file, steps = assert(arg[1], "usage: html.lua FILE [STEPS]"), tonumber(arg[2]) or 50
local kTop = 0x80425200
local f = assert(io.open(file))
local page = f:read("a")
f:close()

M.show([[<application><window id="w" title="Page" width="800" height="600"><vgroup>
  <htmlview id="view"/></vgroup></window></application>]], "w")
local t0 = Clock()
tiko.Set("view", "Contents", page)
M.frame()
M.report("first_ms", (Clock() - t0) * 1000)

local top = robot.Get("view", kTop)
M.report("scroll_cpu_ms", M.cpuPerStep(steps, function() robot.Key({name = "view"}, "pagedown") end))
assert(robot.Get("view", kTop) > top, "PageDown scrolled the page")
M.report("rss_mb", M.rssMb())
tiko.FreeApp()
