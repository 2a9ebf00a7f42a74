-- Modal dialogs: ShowModal in event-loop mode (ended by EndModal from a
-- callback, or by the close gadget) and in callback mode (the function's
-- results, or EndModal leaving it at once), keep and free, nesting, the
-- windows that sleep meanwhile, a break during a run.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Main"><vgroup>
    <text>An unsaved document, and a long line that makes the main window wider</text>
    <button id="mainbtn">Main</button>
  </vgroup></window>
  <window id="closed" title="Closed" open="false"><vgroup><text>Closed</text></vgroup></window>
  <dialog id="keepdlg" title="Kept"><vgroup><button id="keepbtn">OK</button></vgroup></dialog>
</application>]])

-- Whether a window sleeps, read from the widget layer (scripts do not see a window's Sleep).
local kSleep = 0x8042E7DB
local kOpen = 0x80428AA0
local function sleeps(id) return robot.Get(id, kSleep) ~= 0 end
local function isOpen(id) return robot.Get(id, kOpen) ~= 0 end

local pressed = {}
-- What a button press does: the press is noted, then the button's action runs.
local actions = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute ~= "Pressed" then return end
  pressed[#pressed + 1] = msg.id
  if actions[msg.id] then actions[msg.id]() end
end}

local function dialog(id, title)
  tiko.CreateDialog(string.format([[<dialog id="%s" title="%s"><vgroup>
    <button id="%s_ok" notify="Pressed">OK</button><button id="%s_no" notify="Pressed">Cancel</button>
  </vgroup></dialog>]], id, title or id, id, id))
end
tiko.Notify("mainbtn", "Pressed", 1)
tiko.Notify("keepbtn", "Pressed", 1)
T.drain()

-- Event-loop mode: a button's callback ends the run; its number comes back. Meanwhile the open main window
-- sleeps (a click there reaches nobody), the closed one stays closed, and a window opened during the run is
-- awake; afterwards the main window wakes and the dialog (ended with keep 0) is gone.
dialog("ask")
local during = {}
actions.ask_ok = function()
  during.mainAsleep = sleeps("main")
  during.closedOpen = tiko.Get("closed", "Open")
  tiko.Set("closed", "Open", true)
  during.openedAsleep = sleeps("closed")
  tiko.DoMethod("ask", "EndModal", 42)
end
robot.ClearInput()
robot.Click("mainbtn")
robot.Click("ask_ok")
T.eq(tiko.DoMethod("ask", "ShowModal"), 42, "event-loop mode returns EndModal's number")
T.eq(table.concat(pressed, ","), "ask_ok", "the click on the sleeping main window reached no callback")
T.ok(table.concat(robot.InputLog(), "\n"):find("asleep"), "the robot was told the main window sleeps")
T.eq(during.mainAsleep, true, "the main window slept during the run")
T.eq(during.closedOpen, 0, "a closed window was not opened")
T.eq(during.openedAsleep, false, "a window opened during the run is awake")
T.eq(sleeps("main"), false, "the main window wakes")
T.eq(tiko.HaveObject("ask"), 0, "ended with keep 0: the dialog is freed")
tiko.Set("closed", "Open", false)

-- EndModal with keep 1 keeps the dialog: it runs again; the result is read as unsigned.
dialog("again")
actions.again_ok = function() tiko.DoMethod("again", "EndModal", -1, 1) end
robot.Click("again_ok")
T.eq(tiko.DoMethod("again", "ShowModal"), 4294967295, "the result word read as unsigned")
T.eq(tiko.HaveObject("again"), 1, "kept")
actions.again_ok = function() tiko.DoMethod("again", "EndModal", 3) end
robot.Click("again_ok")
T.eq(tiko.DoMethod("again", "ShowModal"), 3, "a kept dialog runs again")
T.eq(tiko.HaveObject("again"), 0, "and goes with keep 0")

-- The close gadget ends a run with 0 and frees the dialog.
dialog("gadget")
robot.Close("gadget")
T.eq(tiko.DoMethod("gadget", "ShowModal"), 0, "closed by its gadget: 0")
T.eq(tiko.HaveObject("gadget"), 0, "and freed")

-- Callback mode: the function's table, and its results: 7 and 1 keep the dialog, nothing frees it.
dialog("cb")
local seen
T.eq(tiko.DoMethod("cb", "ShowModal", function(msg)
  seen = msg
  return 7, 1
end, {answer = 41}), 7, "the first result")
T.eq(table.concat({seen.action, seen.class, seen.attribute, seen.id}, " "), "Ferrolin Dialog ShowModal cb",
  "the function's table")
T.eq(seen.value.answer, 41, "the value given to ShowModal")
T.eq(tiko.HaveObject("cb"), 1, "a second result of 1 keeps it")
T.eq(tiko.DoMethod("cb", "ShowModal", function(msg)
  T.eq(msg.value, -1, "no value: -1")
  T.eq(isOpen("cb"), true, "the dialog is open while the function runs")
  T.eq(sleeps("main"), true, "and the main window sleeps")
end), 0, "no results: 0")
T.eq(tiko.HaveObject("cb"), 0, "and freed")
T.eq(sleeps("main"), false, "the main window wakes")

-- EndModal inside the function leaves it at once.
dialog("early")
local after = false
T.eq(tiko.DoMethod("early", "ShowModal", function()
  tiko.DoMethod("early", "EndModal", 5)
  after = true
end), 5, "EndModal's number")
T.eq(after, false, "the function ended at EndModal")
T.eq(tiko.HaveObject("early"), 0, "the dialog is freed")

-- An error in the function reaches the caller; the dialog is closed and the others awake.
dialog("broken")
T.fails("the function broke", tiko.DoMethod, "broken", "ShowModal", function() error("the function broke", 0) end)
T.eq(isOpen("broken"), false, "the dialog was closed")
T.eq(sleeps("main"), false, "the main window is awake")
tiko.FreeDialog("broken")

-- Three nested runs in event-loop mode end innermost first, each result reaching its own caller; the main
-- window sleeps until the outermost ends, each dialog only while a deeper one runs.
dialog("one")
dialog("two")
dialog("three")
local results, asleep = {}, {}
actions.one_ok = function()
  results.two = tiko.DoMethod("two", "ShowModal")
  tiko.DoMethod("one", "EndModal", 1)
end
actions.two_ok = function()
  results.three = tiko.DoMethod("three", "ShowModal")
  asleep.oneAfterThree = sleeps("one")
  tiko.DoMethod("two", "EndModal", 2)
end
actions.three_ok = function()
  asleep.one, asleep.two, asleep.main = sleeps("one"), sleeps("two"), sleeps("main")
  tiko.DoMethod("three", "EndModal", 3)
end
robot.Click("one_ok")
robot.Click("two_ok")
robot.Click("three_ok")
results.one = tiko.DoMethod("one", "ShowModal")
T.eq(string.format("%s %s %s", results.one, results.two, results.three), "1 2 3", "each run's result")
T.eq(asleep.one and asleep.two and asleep.main, true, "the outer dialogs and the main window slept")
T.eq(asleep.oneAfterThree, true, "the first dialog still sleeps while the second runs")
T.eq(sleeps("main"), false, "all awake at the end")
T.eq(tiko.HaveObject("one") + tiko.HaveObject("two") + tiko.HaveObject("three"), 0, "all freed")

-- A declared dialog ended with keep 1 stays, closed; with keep 0 it goes like a created one.
actions.keepbtn = function() tiko.DoMethod("keepdlg", "EndModal", 9, 1) end
robot.Click("keepbtn")
T.eq(tiko.DoMethod("keepdlg", "ShowModal"), 9, "a declared dialog runs")
T.eq(tiko.HaveObject("keepdlg"), 1, "and stays")
T.eq(isOpen("keepdlg"), false, "closed")
actions.keepbtn = function() tiko.DoMethod("keepdlg", "EndModal", 8) end
robot.Click("keepbtn")
T.eq(tiko.DoMethod("keepdlg", "ShowModal"), 8, "it runs again")
T.eq(tiko.HaveObject("keepdlg"), 0, "and goes with keep 0")

-- Nesting: 63 levels run (a dialog each), the 64th is refused with a clear error.
for i = 1, 64 do dialog("deep" .. i) end
local depth, refused = 0, nil
local function nest()
  depth = depth + 1
  local ok, err = pcall(tiko.DoMethod, "deep" .. (depth + 1), "ShowModal", nest)
  if not ok then refused = err end
  return depth, 1
end
T.eq(tiko.DoMethod("deep1", "ShowModal", nest), 63, "the outermost run returns its function's first result")
T.eq(depth, 63, "63 runs nested, the 64th call refused")
T.eq(refused, "Modal dialogs cannot nest deeper than 63 levels!", "the refusal")
T.eq(sleeps("main"), false, "every level woke what it put to sleep")
for i = 1, 64 do tiko.FreeDialog("deep" .. i) end

-- A screenshot of a dialog over its sleeping main window.
dialog("shot", "Save changes?")
actions.shot_ok = function()
  T.eq(robot.Screenshot(data .. "/modal_dialog.png"), 1, "the screenshot")
  tiko.DoMethod("shot", "EndModal", 1)
end
robot.Click("shot_ok")
tiko.DoMethod("shot", "ShowModal")

-- A break during an event-loop run: 1003, the dialog open, the other windows awake again.
local code, out = T.runHost([[
Require("ferrolin")
tiko.CreateApp('<application><window id="w"><vgroup><button id="b">B</button></vgroup></window></application>')
tiko.CreateDialog('<dialog id="d"><vgroup><button id="x">X</button></vgroup></dialog>')
local ok, err = pcall(tiko.DoMethod, "d", "ShowModal")
Require("robot")
print("ended:", err, robot.Get("d", 0x80428AA0) ~= 0, robot.Get("w", 0x8042E7DB) ~= 0)
]], "", "timeout --foreground -s INT --preserve-status 2")
T.eq(code, 0, "the script handles the break: " .. out)
T.ok(out:find("ended:%s+User break! %(error 1003%)%s+true%s+false"), out)
T.ok(not out:find("memory still held", 1, true), out)
tiko.FreeApp()
