-- Which run EndModal ends: the run of the dialog it names, at any depth;
-- EndModal, ShowModal and FreeDialog on dialogs in the wrong state answer
-- errors of their own; the windows a run put to sleep wake however it ends;
-- a declared dialog ended with keep 0 goes and its id can be used again.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

tiko.CreateApp([[
<application>
  <window id="main" title="Main"><vgroup><button id="mainbtn">Main</button></vgroup></window>
  <dialog id="declared" title="Declared"><vgroup><button id="declbtn" notify="Pressed">OK</button></vgroup></dialog>
</application>]])

local kSleep = 0x8042E7DB
local kOpen = 0x80428AA0
local function sleeps(id) return robot.Get(id, kSleep) ~= 0 end
local function isOpen(id) return robot.Get(id, kOpen) ~= 0 end

local actions = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "Pressed" and actions[msg.id] then actions[msg.id]() end
end}
local function dialog(id)
  tiko.CreateDialog(string.format([[<dialog id="%s" title="%s"><vgroup>
    <button id="%s_ok" notify="Pressed">OK</button></vgroup></dialog>]], id, id, id))
end

-- EndModal of the outer dialog from inside the inner run: the outer closes at once, the inner goes on and
-- returns its own result; then the outer returns the number it was ended with.
dialog("outer")
dialog("inner")
local got, state = {}, {}
actions.outer_ok = function() got.inner = tiko.DoMethod("inner", "ShowModal") end
actions.inner_ok = function()
  tiko.DoMethod("outer", "EndModal", 11, 1)
  state.outerOpen, state.innerOpen, state.mainAsleep = isOpen("outer"), isOpen("inner"), sleeps("main")
  tiko.DoMethod("inner", "EndModal", 22)
end
robot.Click("outer_ok")
robot.Click("inner_ok")
got.outer = tiko.DoMethod("outer", "ShowModal")
T.eq(got.inner .. " " .. got.outer, "22 11", "each run returns the number its own EndModal gave")
T.eq(tostring(state.outerOpen) .. " " .. tostring(state.innerOpen), "false true", "only the named dialog closed")
T.eq(state.mainAsleep, true, "the main window sleeps while the inner run goes on")
T.eq(sleeps("main") or sleeps("outer"), false, "all awake after both runs")
T.eq(tiko.HaveObject("inner") .. tiko.HaveObject("outer"), "01", "keep 0 freed the inner, keep 1 kept the outer")

-- The same across modes: a callback-mode run ended from an event-loop run nested in it.
dialog("nested")
actions.nested_ok = function()
  tiko.DoMethod("outer", "EndModal", 33)
  tiko.DoMethod("nested", "EndModal", 44)
end
robot.Click("nested_ok")
local inner
T.eq(tiko.DoMethod("outer", "ShowModal", function()
  inner = tiko.DoMethod("nested", "ShowModal")
  return 99, 1
end), 33, "the callback-mode run returns the number EndModal gave it, not its function's")
T.eq(inner, 44, "the nested run its own")
T.eq(tiko.HaveObject("outer") .. tiko.HaveObject("nested"), "00", "both ended with keep 0: freed")
dialog("outer")

-- Wrong states: each an error of its own; nothing is ended, freed or left asleep by them.
dialog("idle")
dialog("busy")
local NOT_RUNNING = 'Dialog "idle" is not running modally!'
local answers = {}
actions.busy_ok = function()
  answers.endIdle = select(2, pcall(tiko.DoMethod, "idle", "EndModal", 1))
  answers.showBusy = select(2, pcall(tiko.DoMethod, "busy", "ShowModal"))
  answers.freeBusy = select(2, pcall(tiko.FreeDialog, "busy"))
  answers.busyOpen = isOpen("busy")
  tiko.DoMethod("busy", "EndModal", 5, 1)
  answers.endTwice = select(2, pcall(tiko.DoMethod, "busy", "EndModal", 6))
end
robot.Click("busy_ok")
T.eq(tiko.DoMethod("busy", "ShowModal"), 5, "the run ends by its own EndModal")
T.eq(answers.endIdle, NOT_RUNNING, "EndModal of a dialog that does not run")
T.eq(answers.showBusy, 'Dialog "busy" is already running modally!', "ShowModal of a running dialog")
T.eq(answers.freeBusy, 'Cannot free dialog "busy" while it is running modally!', "FreeDialog of a running dialog")
T.eq(answers.busyOpen, true, "the refused calls left the run alone")
T.eq(answers.endTwice, 'Dialog "busy" is not running modally!', "a second EndModal of an ended run")
T.fails(NOT_RUNNING, tiko.DoMethod, "idle", "EndModal", 1)
T.eq(tiko.HaveObject("idle"), 1, "the idle dialog stays")
T.eq(sleeps("main"), false, "the main window is awake")
-- In callback mode too.
T.eq(tiko.DoMethod("idle", "ShowModal", function()
  local ok, err = pcall(tiko.DoMethod, "idle", "ShowModal")
  T.eq(err, 'Dialog "idle" is already running modally!', "ShowModal inside its own callback run")
  return 1, 1
end), 1, "the run goes on after the refusal")

-- The windows a run put to sleep wake when it ends by an error.
T.failsLike("the function broke", tiko.DoMethod, "idle", "ShowModal", function() error("the function broke") end)
T.eq(sleeps("main"), false, "awake after a failing callback run")
tiko.FreeDialog("idle")

-- A declared dialog ended with keep 0 goes: its id is free, CreateDialog may use it, and the new one runs.
actions.declbtn = function() tiko.DoMethod("declared", "EndModal", 9) end
robot.Click("declbtn")
T.eq(tiko.DoMethod("declared", "ShowModal"), 9, "the declared dialog ran")
T.eq(tiko.HaveObject("declared") + tiko.HaveObject("declbtn"), 0, "it and its children are gone")
T.fails('Cannot find TIKO object "declared"!', tiko.Get, "declared", "Open")
dialog("declared")
actions.declared_ok = function() tiko.DoMethod("declared", "EndModal", 10) end
robot.Click("declared_ok")
T.eq(tiko.DoMethod("declared", "ShowModal"), 10, "a dialog made with the same id runs")
T.eq(tiko.HaveObject("declared"), 0, "and goes as well")
T.eq(sleeps("main"), false, "the main window is awake")

tiko.FreeDialog("outer")
tiko.FreeDialog("busy")
tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
