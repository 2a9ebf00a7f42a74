-- Every requester has a title: the one the description or the script gives,
-- else one that says what it asks. The requester log holds the title shown
-- (the one the requester's picture and its desktop window carry).
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

tiko.CreateApp([[
<application>
  <window id="main" title="Titles">
    <vgroup>
      <popfile id="open"/>
      <popfile id="save" savemode="true"/>
      <popfile id="named" title="Pick the invoice"/>
      <poppath id="folder"/>
      <popfont id="font"/>
      <popcolor id="colour"/>
    </vgroup>
  </window>
</application>]])

local cases = {
  {"open", "Open File", "file"},
  {"save", "Save File", "file"},
  {"named", "Pick the invoice", "file"},
  {"folder", "Choose Folder", "path"},
  {"font", "Choose Font", "font"},
  {"colour", "Choose Colour", "colour"},
}
for _, case in ipairs(cases) do
  local gadget, title, kind = case[1], case[2], case[3]
  robot.ClearRequests()
  robot.Answer("cancel")
  -- The pop-up button at the right end of the gadget (the colour gadget is all button).
  local _, _, w, h = robot.Box(gadget)
  robot.Mouse(gadget, w - 6, h // 2, "leftdown")
  robot.Mouse(gadget, w - 6, h // 2, "leftup")
  robot.Pump()
  local log = robot.Requests()
  T.eq(#log, 1, gadget .. ": one requester")
  T.eq(log[1].kind, kind, gadget .. ": its kind")
  T.eq(log[1].title, title, gadget .. ": its title")
end

-- The Open method shows the same requester from the script (a menu item's Open…): the picked
-- name becomes the gadget's value and reports "File" as a pick with the button does; a
-- cancelled one leaves the value as it was.
local picks = {}
InstallEventHandler{Ferrolin = function(e) picks[#picks + 1] = e.id .. " " .. e.attribute .. " " .. e.triggervalue end}
tiko.Notify("open", "File", 1)
for _, case in ipairs({{"open", "Open File", "file", "/tmp/picked.pdf"}, {"open", "Open File", "file", nil},
                       {"folder", "Choose Folder", "path", nil}}) do
  local gadget, title, kind, answer = case[1], case[2], case[3], case[4]
  robot.ClearRequests()
  if answer then robot.Answer("text", answer) else robot.Answer("cancel") end
  T.eq(select("#", tiko.DoMethod(gadget, "Open")), 0, gadget .. ": Open answers nothing")
  local log = robot.Requests()
  T.eq(#log, 1, gadget .. ": Open shows one requester")
  T.eq(log[1].kind, kind, gadget .. ": its kind")
  T.eq(log[1].title, title, gadget .. ": its title")
  CheckEvents()
end
T.eq(tiko.Get("open", "File"), "/tmp/picked.pdf", "the picked name stays after a cancelled Open")
T.eq(table.concat(picks, "; "), "open File /tmp/picked.pdf", "one File event, for the pick")

-- Message requesters: the script's title, else the application's, else "Message".
robot.ClearRequests()
robot.Answer("button", 0)
tiko.Request("Careful", "Go on?", "OK")
robot.Answer("button", 0)
tiko.Request("", "Go on?", "OK")
robot.Answer("button", 0)
robot.Request("", "Go on?", "OK")
local log = robot.Requests()
T.eq(log[1].title, "Careful", "the script's title")
T.eq(log[2].title, "Ferrolin", "the application's title")
T.eq(log[3].title, "Message", "a requester of no application")
tiko.FreeApp()
