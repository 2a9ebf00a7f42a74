-- The settings example driven by the robot: OK keeps what was typed into the
-- modal dialog, Cancel does not, and the main window shows the result.
local T = dofile(os.getenv("KS_TESTLIB"))
local example = ...
Require("robot")

-- The example ends by running the event loop: the robot acts in its place. The clicks are queued before the
-- modal run starts: the dialog's own loop handles them.
function RunEventLoop()
  robot.Click("settings")
  robot.Type("name", "Ada")
  robot.Toggle("autosave")
  robot.Click("ok")
  T.drain()
  T.eq(tiko.Get("summary", "Text"), "Name: Ada, autosave on", "OK keeps the values")
  robot.Click("settings")
  robot.Type("name", " Lovelace")
  robot.Click("cancel")
  T.drain()
  T.eq(tiko.Get("summary", "Text"), "Name: Ada, autosave on", "Cancel drops them")
  robot.Click("settings")
  robot.Close("prefs")
  T.drain()
  T.eq(tiko.Get("summary", "Text"), "Name: Ada, autosave on", "the close gadget cancels")
  T.eq(tiko.HaveObject("prefs"), 0, "and frees the dialog")
end
dofile(example)
