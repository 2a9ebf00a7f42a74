-- A small to-do list: a GUI described in XML, driven by callbacks.
--
-- Run it with:  build/bin/kestrune examples/todo.lua
--
-- Type a task, pick its priority and press "Add" (or Return in the entry).
-- "Remove last" takes the newest task away; the Project menu clears the list
-- after asking, shows an About box, or quits. Closing the window asks too.

Require("ferrolin")

SetAppInfo{title = "To-do", version = "1.0", author = "The Ferrolin developers",
           description = "A small to-do list"}

-- The whole interface. Objects with an id can be reached from the script;
-- buttons and menu items with an id report clicks without further ado, other
-- attributes report when their name is listed in "notify".
tiko.CreateApp([[
<application>
  <menubar id="menus">
    <menu title="Project">
      <item id="about">About...</item>
      <item id="clear">Clear list...</item>
      <item id="quit">Quit</item>
    </menu>
  </menubar>
  <window id="main" title="To-do" menubar="menus" notify="CloseRequest">
    <vgroup>
      <hgroup>
        <label>Task:</label>
        <textentry id="task" notify="Acknowledge"/>
        <choice id="priority"><item>Low</item><item>Normal</item><item>High</item></choice>
      </hgroup>
      <textview id="list"/>
      <hgroup>
        <button id="add">_Add</button>
        <button id="remove">_Remove last</button>
        <text id="status">No tasks yet.</text>
      </hgroup>
    </vgroup>
  </window>
</application>]])

-- Methods run on objects by id: a fourth priority goes to the end of the choice.
tiko.DoMethod("priority", "Insert", "Bottom", "Urgent")

local tasks = {}

-- Shows the list and the count.
local function show()
  local lines = {}
  for i, t in ipairs(tasks) do lines[i] = string.format("%d. [%s] %s", i, t.priority, t.text) end
  tiko.Set("list", "Text", table.concat(lines, "\n"))
  tiko.Set("status", "Text", #tasks == 0 and "No tasks yet." or string.format("%d task(s)", #tasks))
end

local function add()
  local text = tiko.Get("task", "Text")
  if text == "" then return end
  -- The active entry's text, read through a method.
  local priority = tiko.DoMethod("priority", "GetEntry", "Active")
  tasks[#tasks + 1] = {text = text, priority = priority}
  print("added: " .. text .. " (" .. priority .. ")")
  tiko.Set("task", "Text", "")
  show()
end

-- Asks before something that cannot be undone; true for "Yes".
local function confirm(question)
  return tiko.Request("To-do", question, "_Yes|_No", "question") == 1
end

-- One function receives every event of the plugin: msg.id names the object,
-- msg.attribute what happened, msg.triggervalue the new value.
local handlers = {
  add = add,
  task = add, -- Return pressed in the entry ("Acknowledge")
  remove = function()
    local last = table.remove(tasks)
    if last then print("removed: " .. last.text) end
    show()
  end,
  clear = function()
    if #tasks > 0 and confirm("Remove all " .. #tasks .. " tasks?") then
      tasks = {}
      print("cleared")
      show()
    end
  end,
  about = function()
    tiko.Request("About To-do", "A small to-do list.\nEverything runs on callbacks.", "OK")
  end,
  quit = function() if confirm("Quit To-do?") then EndEventLoop() end end,
  main = function() if confirm("Quit To-do?") then EndEventLoop() end end, -- the close gadget
}

InstallEventHandler{Ferrolin = function(msg)
  local handler = handlers[msg.id]
  if handler then handler(msg) end
end}

-- Waits for events and calls the handler until EndEventLoop().
RunEventLoop()
print(string.format("left with %d task(s)", #tasks))
tiko.FreeApp()
