-- The to-do example runs as a person would use it: examples/todo_robot.lua
-- has the robot type tasks, click, pick menus, close the window and answer
-- the requesters, and writes pictures of the window, the screen and each
-- requester. The example's own output tells what happened.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
local out = T.runExample(example, folder)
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
T.inOrder(out, expected)
local _, asked = out:gsub("asked: ", "")
T.eq(asked, 3, "requesters asked (clear, close, quit)")
T.pictures(folder, {"todo_window.png", "todo_screen.png", "todo_requester_1.png", "todo_requester_2.png",
                     "todo_requester_3.png"})
