-- A message requester on the desktop read and answered through the
-- accessibility bus (a11y_client.py "requester"): a modal alert named by its
-- title, its body as a label without style codes, its buttons by their texts
-- with the default one focused; the second button pressed through the bus
-- answers as a click on it would; afterwards the dialog is gone.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local A = dofile("a11y.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local out = data .. "/a11y_requester.txt"

tiko.CreateApp([[
<application>
  <window id="main" title="Editor" notify="CloseRequest"><vgroup><text>Some work</text></vgroup></window>
</application>]])
D.window("main")
A.start("requester", out)
local answer = tiko.Request("Unsaved work", "\27bSave\27n the_changes?", "_Save|_Discard|*_Cancel")
-- The client looks at the dialog once more while the script serves the bus, then closes the window.
InstallEventHandler{Ferrolin = function(msg) if msg.id == "main" then EndEventLoop() end end}
RunEventLoop()

local seen, log = A.seen(out)
T.eq(seen.done, "yes", "the client went through: " .. log)
T.eq(seen.dialog, "Unsaved work|True|1", "an alert named by the title, modal, after the window")
T.eq(seen.body, "Save the_changes?", "the body without its style codes")
T.eq(seen.buttons, "Save:False,Discard:False,Cancel:True", "the buttons by their texts, the default one focused")
T.eq(seen["button actions"], "press,click", "a button is pressed")
T.eq(seen["button inside"], "True", "a button stands inside the dialog")
T.eq(answer, 2, "pressing the second button through the bus answers its number")
T.eq(robot.Requests()[#robot.Requests()].note, "answered on the desktop", "answered as a person would")
T.eq(seen.gone, "True", "the dialog is defunct once answered")
tiko.FreeApp()
