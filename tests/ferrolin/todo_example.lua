-- The to-do example runs as a person would use it: examples/todo_robot.lua
-- has the robot type tasks, click, pick menus, close the window and answer
-- the requesters, and writes pictures of the window, the screen and each
-- requester. The example's own output tells what happened.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
os.execute("rm -rf '" .. folder .. "'")
local code, out = T.runHost(string.format("arg = nil; local f = assert(loadfile(%q)); f(%q)", example, folder))
T.eq(code, 0, "the example ends normally: " .. out)
local expected = {
  "added: Buy milk (Low)",
  "added: Call Bob (High)",
  "added: Water plants (High)",
  "removed: Water plants",
  "asked: Remove all 2 tasks?",
  "asked: Quit To-do?",
  "left with 2 task(s)",
  "screenshots written to " .. folder,
}
local at = 1
for _, line in ipairs(expected) do
  local s, e = out:find(line, at, true)
  T.ok(s, "missing or out of order: " .. line .. "\n" .. out)
  at = e + 1
end
local _, asked = out:gsub("asked: ", "")
T.eq(asked, 3, "requesters asked (clear, close, quit)")
for _, name in ipairs{"todo_window.png", "todo_screen.png", "todo_requester_1.png", "todo_requester_2.png",
                      "todo_requester_3.png"} do
  local f = io.open(folder .. "/" .. name, "rb")
  T.ok(f, name .. " written")
  T.eq(f:read(8), "\137PNG\r\n\26\n", name .. " is a PNG file")
  f:close()
end
