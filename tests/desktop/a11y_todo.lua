-- The to-do example read and worked through the desktop's accessibility bus
-- by a client (a11y_client.py "todo"): the frame's title, the task field
-- with its label's name and its text, the buttons by name, the task list, the
-- menu's items; the focus events follow Tab; text typed through EditableText
-- reaches the script's field, the Add button's action runs the script's
-- callback, and Quit picked through the bus runs its callback.
local T = dofile(os.getenv("KS_TESTLIB"))
local A = dofile("a11y.lua")
local example = ...
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local out = data .. "/a11y_todo.txt"

-- The example's callbacks, watched: what the field held when Add ran, and Quit ending the run at once.
local added, quit, box = {}, false, nil
A.runExample(example, "todo", out, function(msg)
  if msg.id == "add" then
    added[#added + 1] = tiko.Get("task", "Text")
    -- Where the button stands in the desktop window: its box less the layer's left and top borders.
    local _, left, top = robot.Desktop("main")
    local l, t, w, h = robot.Box("add")
    box = string.format("%d,%d,%d,%d", l - left, t - top, w, h)
  end
  quit = quit or msg.id == "quit"
  return msg.id == "quit"
end)

local seen, log = A.seen(out)
T.eq(seen.done, "yes", "the client went through: " .. log)
T.eq(seen.frame, "To-do", "the frame's name is the window's title")
T.eq(seen.entry, "Task:|", "the task field is named by its label and empty")
T.eq(seen.buttons, "Add,Remove last", "the buttons by their labels")
T.eq(seen.list, "text", "the task list is a text")
T.eq(seen["menu items"], "About...,Clear list...,Quit", "the menu's items")
T.eq(seen.focus, "combo box:Low,text:", "Tab moved the focus to the priority, then to the list")
T.eq(seen.typed, "Buy milk", "typed through EditableText")
T.eq(seen["add box"], box, "the Add button's box in its window, as the layer places it")
T.eq(seen["add inside"], "True", "on the screen, inside its frame")
T.eq(table.concat(added, ","), "Buy milk", "the Add button's action ran the callback with the typed task")
T.eq(seen.status, "1 task(s)", "the status label's new name")
T.eq(seen.tasks, "1. [Low] Buy milk", "the list shows the task")
T.eq(seen["entry after"], "", "the field was emptied by the callback")
T.eq(quit, true, "Quit picked through the bus ran its callback")
