-- The Texteditor walked through as a person uses an editor on a real
-- (virtual) desktop, with xdotool's pointer and keys and the desktop's
-- clipboard read and filled by xclip: a click places the cursor, a drag marks,
-- a double click marks a word, Ctrl+Shift+Right marks to the word's end,
-- Shift+Down to the next line; Ctrl+C, Ctrl+X and Ctrl+V go through the
-- desktop's clipboard; Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; the page
-- keys page with the view following, the side bar's knob drags; End on a long line not wrapped scrolls
-- sideways to the cursor, and the wheel with Shift or a sideways wheel
-- scrolls sideways. Each
-- phase ends with a close request, after which the script checks the state.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local kVisibleRows, kFirstRow, kFirstX = 0xFA000401, 0xFA000402, 0xFA000404

SetAppInfo{title = "Editor walk"}
robot.SetAddOn("TextEditor.mcc", 1, 15, 48)
local lines = {"alpha beta gamma delta", "second line here"}
for i = 3, 30 do lines[i] = "row " .. i end
lines[6] = string.rep("long ", 50) .. "tail"
local text = table.concat(lines, "\n")
tiko.CreateApp([[
<application>
  <window id="main" title="Editor walk" notify="CloseRequest">
    <vgroup><texteditor id="ed" nowrap="true" width="320" height="110">]] .. table.concat(lines, "\\n") .. [[</texteditor></vgroup>
  </window>
</application>]])
local id = D.window("main")
T.eq(tiko.Get("ed", "Text"), text, "the text as given")

-- Where characters stand: found by the robot's clicks before the desktop
-- phases, each the first x (or y) that puts the cursor at an offset.
local function clickAt(x, y) return D.cursorAt("ed", x, y) end
local rowY = {}
for y = 0, 60 do
  local _, line = tiko.DoMethod("ed", "GetXY", clickAt(2, y))
  if not rowY[line + 1] then rowY[line + 1] = y + 3 end
end
T.ok(rowY[1] and rowY[2], "the first two lines can be clicked")
local function xOf(line, offset)
  for x = 0, 300 do
    if clickAt(x, rowY[line]) == offset then return x + 1 end
  end
  error("no x for offset " .. offset)
end
local xBeta, xGamma, xAlpha = xOf(1, 6), xOf(1, 13), xOf(1, 2)
local xSecondStart, xSecondSixth = 2, xOf(2, 23 + 6)
local ex, ey = D.at("main", "ed", 0, 0)
local function at(x, line) return D.move(id, ex + x, ey + rowY[line]) end
robot.Key("ed", "home", "control")
T.drain()

local events = {}
local function phase(commands, name)
  local log = data .. "/desktop_texteditor_walk_" .. name .. ".log"
  commands[#commands + 1] = "wmctrl -i -c " .. id
  D.act(commands, log)
  InstallEventHandler{Ferrolin = function(msg)
    events[#events + 1] = msg
    if msg.id == "main" and msg.attribute == "CloseRequest" then EndEventLoop() end
  end}
  RunEventLoop()
end
local clip = data .. "/desktop_texteditor_walk"
local function copied(n) return "xclip -o -selection clipboard > " .. clip .. n end
local function readClip(n)
  local f = io.open(clip .. n)
  if not f then return nil end
  local s = f:read("a")
  f:close()
  os.remove(clip .. n)
  return s
end

-- Marking with the mouse and keys, each block copied out through the desktop's clipboard.
phase({
  "xdotool windowactivate --sync " .. id,
  at(xBeta, 1), "xdotool click 1", "xdotool key ctrl+shift+Right", "xdotool key ctrl+c", copied(1),
  at(xGamma, 1), "xdotool click --repeat 2 --delay 60 1", "xdotool key ctrl+c", copied(2),
  "sleep 0.6", at(xSecondStart, 2), "xdotool mousedown 1", at(xSecondStart + 20, 2), at(xSecondSixth, 2),
  "xdotool mouseup 1", "xdotool key ctrl+c", copied(3),
  "sleep 0.6", at(300, 1), "xdotool click 1", "xdotool key shift+Down", "xdotool key ctrl+c", copied(4),
}, "marking")
T.eq(readClip(1), "beta", "a click and Ctrl+Shift+Right mark to the word's end")
T.eq(readClip(2), "gamma", "a double click marks the word")
T.eq(readClip(3), "second", "a drag marks from the press to the release")
T.eq(readClip(4), "\nsecond line here", "Shift+Down marks to the same place on the next line")

-- The clipboard of another program pasted, undo and redo, a cut taken by another program.
phase({
  "printf pasted | xclip -i -selection clipboard",
  "sleep 0.6", at(xSecondStart, 2), "xdotool click 1", "xdotool key Home", "xdotool key ctrl+v",
  "xdotool key ctrl+z", "xdotool key ctrl+y", "xdotool key ctrl+z", "xdotool key ctrl+shift+z",
  "sleep 0.6", at(xAlpha, 1), "xdotool click --repeat 2 --delay 60 1", "xdotool key ctrl+x", copied(5),
}, "clipboard")
T.eq(readClip(5), "alpha", "a cut word reaches another program")
local got = tiko.Get("ed", "Text")
T.eq(got:sub(1, 40), " beta gamma delta\npastedsecond line here", "pasted from another program, undone and redone, cut")

-- Page keys: the cursor a page on, the view with it.
phase({
  "xdotool key ctrl+Home", "xdotool key Next", "xdotool key Next", "xdotool key Prior",
}, "pages")
local visible = robot.Get("ed", kVisibleRows)
local _, line = tiko.DoMethod("ed", "GetXY", tiko.Get("ed", "CursorPos"))
T.ok(visible >= 4, "rows shown: " .. visible)
T.eq(line, visible, "two pages down and one up: a page from the start")
local first = robot.Get("ed", kFirstRow)
T.ok(line >= first and line < first + visible, "the cursor's row in view")

-- The knob of the bar at the side, taken at its top and dragged down: the text follows.
local bx, by = D.at("main", "ed", 1, 0)
phase({
  "xdotool key ctrl+Home", D.move(id, bx - 7, by + 4), "xdotool mousedown 1", D.move(id, bx - 7, by + 20),
  D.move(id, bx - 7, by + 40), "xdotool mouseup 1",
}, "knob")
local dragged = robot.Get("ed", kFirstRow)
T.ok(dragged > 3, "dragging the knob scrolls the text: " .. dragged)

-- Sideways: End on the long line scrolls to the cursor; Home back; the wheel with Shift.
phase({
  "xdotool key ctrl+Home", "xdotool key Down Down Down Down Down", "xdotool key End",
}, "end")
local atEnd = robot.Get("ed", kFirstX)
T.ok(atEnd > 300, "End on a long line scrolls sideways to the cursor: " .. atEnd)
robot.Screenshot(data .. "/desktop_texteditor_walk.png", "main")
phase({
  "xdotool key Home", at(60, 2), "xdotool keydown shift", "xdotool click 5", "xdotool keyup shift",
}, "wheel")
local wheeled = robot.Get("ed", kFirstX)
T.ok(wheeled > 0 and wheeled < atEnd, "the wheel with Shift scrolls sideways: " .. wheeled)
-- A sideways wheel (buttons 6 and 7 of X): right, right, left.
phase({at(60, 2), "xdotool click 7", "xdotool click 7", "xdotool click 6"}, "sideways")
T.eq(robot.Get("ed", kFirstX), 2 * wheeled, "a sideways wheel scrolls sideways: two notches right, one left")
local _, onLine = tiko.DoMethod("ed", "GetXY", tiko.Get("ed", "CursorPos"))
T.eq(onLine, 5, "and leaves the cursor where it was")
tiko.FreeApp()
