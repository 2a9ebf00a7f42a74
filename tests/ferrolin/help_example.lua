-- The help viewer example runs as a person would use it: examples/help_robot.lua
-- has the robot click links in the page, Back and Forward, search, follow a
-- link to a missing page and close the window, and writes pictures of the
-- window. The example's own output tells what it showed.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
os.execute("rm -rf '" .. folder .. "'")
local code, out = T.runHost(string.format("arg = nil; local f = assert(loadfile(%q)); f(%q)", example, folder))
T.eq(code, 0, "the example ends normally: " .. out)
local expected = {
  "page: Help: Contents",  -- at the start
  "page: Help: Planting",  -- the link clicked: back becomes possible
  "page: Help: Contents",  -- Back
  "page: Help: Planting",  -- Forward
  "found: morning",        -- on the Watering page, reached by its link
  "not found: morning",
  "ended on: Page not loaded",
  "screenshots written to " .. folder,
}
local at = 1
for _, line in ipairs(expected) do
  local s, e = out:find(line, at, true)
  T.ok(s, "missing or out of order: " .. line .. "\n" .. out)
  at = e + 1
end
for _, name in ipairs{"help_search.png", "help_window.png"} do
  local f = io.open(folder .. "/" .. name, "rb")
  T.ok(f, name .. " written")
  T.eq(f:read(8), "\137PNG\r\n\26\n", name .. " is a PNG file")
  f:close()
end
