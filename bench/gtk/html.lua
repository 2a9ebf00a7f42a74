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

local mark = M.start()
for _ = 1, steps do
  local before = robot.Get("view", kTop)
  robot.Key({name = "view"}, "pagedown")
  M.frame()
  if robot.Get("view", kTop) == before then error("the page ends before " .. steps .. " steps", 0) end
end
M.report("scroll_cpu_ms", M.spent(mark) / steps)
M.report("rss_mb", M.rssMb())
tiko.FreeApp()
