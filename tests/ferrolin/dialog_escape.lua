-- Escape in a modal dialog ends its run as the close gadget does (0, the
-- dialog freed), whichever widget has the focus; in a window that is no
-- modal dialog Escape closes nothing.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

tiko.CreateApp([[
<application>
  <window id="main" title="Main" notify="CloseRequest"><vgroup>
    <button id="mainbtn">Main</button><textentry id="mainfield"/>
  </vgroup></window>
</application>]])
local closes = 0
InstallEventHandler{Ferrolin = function(msg) if msg.attribute == "CloseRequest" then closes = closes + 1 end end}

for _, case in ipairs({{"on its button", nil}, {"in its text field", "field"}}) do
  tiko.CreateDialog([[<dialog id="dlg" title="Ask"><vgroup>
    <textentry id="field"/><button id="ok" notify="Pressed">OK</button>
  </vgroup></dialog>]])
  if case[2] then tiko.Set("dlg", "ActiveObject", case[2]) end
  robot.Key("dlg", "escape")
  T.eq(tiko.DoMethod("dlg", "ShowModal"), 0, "Escape " .. case[1] .. " ends the run with 0")
  T.eq(tiko.HaveObject("dlg"), 0, "and frees the dialog")
end

for _, widget in ipairs({"mainbtn", "mainfield"}) do
  robot.Activate(widget)
  robot.Key("main", "escape")
  T.drain()
end
T.eq(closes, 0, "Escape in the main window asks nothing to close")
T.eq(tiko.Get("main", "Open"), 1, "and the main window stays open")
tiko.FreeApp()
