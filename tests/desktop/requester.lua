-- Requesters as modal dialogs on a real (virtual) desktop: a message
-- requester answers the button the person clicked or whose key they
-- pressed with Alt, or the one the focus was moved to by Tab and the
-- arrows; a file requester opened from a pop-up gadget's button lists the
-- folder, walks into a drawer whose name is typed, and answers the typed
-- name joined to the folder; typed in its list, a name finds the file and
-- Return opens it. Answers queued through the robot still come
-- first, without a dialog.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local folder = data .. "/requester_files"
os.execute("rm -rf " .. folder .. " && mkdir -p " .. folder .. "/sub && touch " .. folder .. "/a.txt " .. folder ..
           "/b.txt " .. folder .. "/bz.txt " .. folder .. "/c.txt")

SetAppInfo{title = "Requester test"}
tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Requester test" notify="CloseRequest">
    <vgroup>
      <popfile id="file" title="Pick a file" file="%s/" notify="File"/>
      <button id="ok">OK</button>
    </vgroup>
  </window>
</application>]], folder))
local id, left, top = D.window("main")

-- A queued answer is used without a dialog; the requester's picture tells
-- where its buttons are.
local cases = {
  {buttons = "_Yes|_No", how = "click", button = 1, expected = 1},
  {buttons = "_Yes|_Maybe|_No", how = "click", button = 2, expected = 2},
  {buttons = "_Yes|_No", how = "key alt+n", expected = 0},
  {buttons = "_Yes|_No", how = "key n Return", expected = 1}, -- the key alone presses nothing
  {buttons = "_Yes|*_No", how = "key Return", expected = 0},
  {buttons = "_Yes|_Maybe|_No", how = "key Tab Return", expected = 2},
  {buttons = "_Yes|_Maybe|_No", how = "key Right Right space", expected = 0},
  {buttons = "_Yes|_Maybe|_No", how = "key Left Up Return", expected = 2}, -- wraps round from the first
  {buttons = "*_Yes|_Maybe|_No", how = "key shift+Tab Return", expected = 0},
  {buttons = "_Yes|_No", how = "close", expected = 0},
}
for i, case in ipairs(cases) do
  local title = "Question " .. i
  robot.Answer("button", 1)
  T.eq(tiko.Request(title, "Go on?", case.buttons), 1, title .. ": the queued answer")
  local steps = {"xdotool search --sync --name '^" .. title .. "$' windowactivate --sync"}
  if case.how == "click" then
    local _, rl, rt = robot.Overlay("requester")
    local _, bl, bt, bw, bh = robot.Overlay("requester", case.button)
    local x, y = bl - rl + bw // 2 - left, bt - rt + bh // 2 - top
    -- A step beside first (see D.move): the synchronous move waits for the pointer to move.
    steps[2] = "xdotool search --name '^" .. title .. "$' mousemove --window %1 " .. x + 1 .. " " .. y + 1 ..
               " mousemove --sync --window %1 " .. x .. " " .. y .. " click 1"
  elseif case.how == "close" then
    steps[2] = "wmctrl -c '" .. title .. "'"
  else
    steps[2] = "xdotool " .. case.how
  end
  D.act(steps, data .. "/requester_" .. i .. ".log")
  T.eq(tiko.Request(title, "Go on?", case.buttons), case.expected, title .. ": " .. case.how)
  T.eq(robot.Requests()[#robot.Requests()].note, "answered on the desktop", title .. ": how it was answered")
end

-- The file requester: its pop-up button, then a drawer's name and a file's.
local l, t, w, h = robot.Box("file")
D.act({
  D.move(id, l + w - 8 - left, t + h // 2 - top), "xdotool click 1",
  "xdotool search --sync --name '^Pick a file$' windowactivate --sync",
  "xdotool type --delay 30 sub", "xdotool key Return",
  "xdotool type --delay 30 new.txt", "xdotool key Return",
}, data .. "/requester_file.log")
local chosen
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "file" then
    chosen = msg.triggervalue
    EndEventLoop()
  end
end}
RunEventLoop()
T.eq(chosen, folder .. "/sub/new.txt", "the path the person chose")
T.eq(tiko.Get("file", "File"), folder .. "/sub/new.txt", "the gadget shows it")

-- Back in the first folder: Shift+Tab from the name field to the list, "bz"
-- typed there picks bz.txt (past b.txt), Return opens it.
tiko.Set("file", "File", folder .. "/")
D.act({
  D.move(id, l + w - 8 - left, t + h // 2 - top), "xdotool click 1",
  "xdotool search --sync --name '^Pick a file$' windowactivate --sync",
  "xdotool key shift+Tab", "xdotool type --delay 30 bz", "xdotool key Return",
}, data .. "/requester_typeahead.log")
-- The Set reports the new path too: only the requester's answer ends the loop.
chosen = nil
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "file" and msg.triggervalue ~= folder .. "/" then
    chosen = msg.triggervalue
    EndEventLoop()
  end
end}
RunEventLoop()
T.eq(chosen, folder .. "/bz.txt", "the file found by its typed name and opened with Return")
tiko.FreeApp()
