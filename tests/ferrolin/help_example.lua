-- The help viewer example runs as a person would use it: examples/help_robot.lua
-- has the robot click links in the page, Back and Forward, search, follow a
-- link to a missing page and close the window, and writes pictures of the
-- window. The example's own output tells what it showed.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
local out = T.runExample(example, folder)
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
T.inOrder(out, expected)
T.pictures(folder, {"help_search.png", "help_window.png"})
