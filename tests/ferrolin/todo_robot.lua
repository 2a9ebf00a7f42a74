-- The demo's way without a desktop: examples/todo_robot.lua has the robot use
-- the to-do example and writes pictures of its window, the screen and the
-- requesters it asked.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
os.execute("rm -rf '" .. folder .. "'")
local code, out = T.runHost(string.format("arg = nil; local f = assert(loadfile(%q)); f(%q)", example, folder))
T.eq(code, 0, "the example ends normally: " .. out)
T.ok(out:find("left with 2 task(s)", 1, true), "the example's own account: " .. out)
T.ok(out:find("screenshots written to " .. folder, 1, true), "where the pictures are: " .. out)
for _, name in ipairs{"todo_window.png", "todo_screen.png", "todo_requester_1.png", "todo_requester_2.png"} do
  local f = io.open(folder .. "/" .. name, "rb")
  T.ok(f, name .. " written")
  T.eq(f:read(8), "\137PNG\r\n\26\n", name .. " is a PNG file")
  f:close()
end
