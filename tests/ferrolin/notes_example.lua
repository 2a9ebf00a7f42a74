-- The notes example driven by the robot: the buttons style the marked words,
-- Save writes the styled text to the file field's file and Open reads it back.
-- Arguments: the example's path and a scratch file.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, scratch = ...
Require("robot")

-- The example ends by running the event loop: the robot acts in its place.
function RunEventLoop()
  tiko.Set("notes", "Text", "plain words here")
  tiko.DoMethod("notes", "Mark", 6, 11)
  robot.Click("bold")
  T.drain()
  T.eq(tiko.Get("notes", "Text"), "plain \27bwords\27n here", "Bold styles the marked word")
  tiko.DoMethod("notes", "Mark", 0, 5)
  robot.Click("red")
  T.drain()
  local styled = tiko.Get("notes", "Text")
  T.ok(styled:lower():find("^\27p%[c02020%]plain"), "Red colours the marked word: " .. styled)
  tiko.Set("file", "File", scratch)
  robot.Click("save")
  T.drain()
  local f = assert(io.open(scratch, "rb"))
  T.eq(f:read("a"), styled, "Save writes the text with its codes")
  f:close()
  tiko.Set("notes", "Text", "")
  robot.Click("open")
  T.drain()
  T.eq(tiko.Get("notes", "Text"), styled, "Open reads it back with its styles")
  os.remove(scratch)
end
dofile(example)
tiko.FreeApp()
