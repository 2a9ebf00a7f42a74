-- The edit menu of a text entry and of the text editor, opened by the right
-- button (or Shift+F10 on the focused widget) as a person would: its items
-- and which of them are enabled as the text, the mark, the undo history and
-- the clipboard change; each item picked by a click on its row doing its
-- edit with the notifications the keys give; a widget's own context menu
-- coming first.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local took = T.eventLog(function(msg) return msg.id .. "." .. msg.attribute .. "=" .. tostring(msg.triggervalue) end)

robot.SetAddOn("TextEditor.mcc", 1, 15, 56)
tiko.CreateApp([[
<application>
  <menu id="ctx" title="Entry"><item id="mine">Mine</item></menu>
  <window id="main" title="Editing" width="360"><vgroup>
    <textentry id="name" notify="Text"/>
    <textentry id="own" contextmenu="ctx">kept</textentry>
    <texteditor id="ed" notify="UndoAvailable" width="300" height="100"/>
  </vgroup></window></application>]])
tiko.Set("main", "Open", true)
T.drain()
took()

-- The robot's input run through the host's loop, its events delivered.
local function settle()
  RunHooks(0)
  T.drain()
end

-- The open menu's rows as "Title1" (enabled) or "Title0", separators "-".
local function rows()
  local got = {}
  for row = 1, 20 do
    local shown, _, _, _, _, title, enabled = robot.Overlay("menu", row)
    if shown == 0 or not title then break end
    got[#got + 1] = title == "-" and "-" or title .. enabled
  end
  return table.concat(got, " ")
end

local function rightClick(id)
  robot.Mouse(id, 6, 6, "rightdown")
  robot.Mouse(id, 6, 6, "rightup")
  settle()
end

-- Opens the widget's menu and clicks the row with that title.
local function pick(id, title)
  rightClick(id)
  for row = 1, 20 do
    local shown, l, t, w, h, name = robot.Overlay("menu", row)
    if shown == 0 or not name then break end
    if name == title then
      local wl, wt = robot.Box("main")
      robot.Mouse("main", l - wl + w // 2, t - wt + h // 2, "leftdown")
      robot.Mouse("main", l - wl + w // 2, t - wt + h // 2, "leftup")
      settle()
      return
    end
  end
  error("no row " .. title)
end

for _, c in ipairs{
  {id = "name", event = "name.Text=hello world"},
  {id = "ed", event = "ed.UndoAvailable=1"},
} do
  local id = c.id
  local function text() return tiko.Get(id, "Text") end
  robot.Clipboard("clipboard", "")
  rightClick(id)
  T.eq(rows(), "Undo0 - Cut0 Copy0 Paste0 Delete0 - Select All0", id .. ": an empty widget offers nothing")
  robot.CloseMenu()

  -- The first edit, by the menu: the script hears of it as of the keys.
  robot.Clipboard("clipboard", "hello world")
  rightClick(id)
  T.eq(rows(), "Undo0 - Cut0 Copy0 Paste1 Delete0 - Select All0", id .. ": Paste once the clipboard has text")
  robot.CloseMenu()
  took()
  pick(id, "Paste")
  T.eq(text(), "hello world", id .. ": Paste inserts the clipboard's text")
  local heard = took()
  T.ok(heard:find(c.event, 1, true), id .. ": the script hears of the paste: " .. heard)
  rightClick(id)
  T.eq(rows(), "Undo1 - Cut0 Copy0 Paste1 Delete0 - Select All1", id .. ": with text and nothing marked")
  robot.CloseMenu()

  pick(id, "Select All")
  rightClick(id)
  T.eq(rows(), "Undo1 - Cut1 Copy1 Paste1 Delete1 - Select All1", id .. ": with the text marked")
  robot.CloseMenu()
  robot.Clipboard("clipboard", "bye")
  pick(id, "Copy")
  T.eq(robot.Clipboard() .. "|" .. text(), "hello world|hello world", id .. ": Copy puts the marked text on the clipboard")

  robot.Clipboard("clipboard", "bye")
  pick(id, "Paste")
  T.eq(text(), "bye", id .. ": Paste replaces the marked text")
  pick(id, "Undo")
  T.eq(text(), "hello world", id .. ": Undo takes the paste back")

  pick(id, "Select All")
  pick(id, "Cut")
  T.eq(robot.Clipboard() .. "|" .. text(), "hello world|", id .. ": Cut")
  pick(id, "Paste")
  pick(id, "Select All")
  pick(id, "Delete")
  T.eq(robot.Clipboard() .. "|" .. text(), "hello world|", id .. ": Delete leaves the clipboard")

  -- A disabled item does nothing when picked.
  robot.Clipboard("clipboard", "kept")
  robot.ContextMenu(id, "Edit/Copy")
  settle()
  T.eq(robot.Clipboard(), "kept", id .. ": Copy with nothing marked copies nothing")
end

-- Shift+F10 opens the focused field's edit menu at the field.
robot.Type("name", "abc")
robot.Mouse("name", 2, 2, "leftdown")
robot.Mouse("name", 2, 2, "leftup")
robot.Key("main", "f10", "shift")
settle()
local shown, ml, mt = robot.Overlay("menu")
local fl, ft, fw, fh = robot.Box("name")
T.eq(shown, 1, "Shift+F10 opens the focused field's menu")
local wl, wt = robot.Box("main")
T.eq(ml .. "," .. mt, (wl + fl + fw // 2) .. "," .. (wt + ft + fh // 2), "at the middle of the field")
T.eq(rows(), "Undo1 - Cut0 Copy0 Paste1 Delete0 - Select All1", "the edit menu")
robot.CloseMenu()

-- A widget's own context menu comes first.
rightClick("own")
T.eq(rows(), "Mine1", "the widget's own context menu")
robot.CloseMenu()
took()
pick("own", "Mine")
T.eq(took(), "own.__ContextMenu=mine", "its item reports to the script")

tiko.FreeApp()
