-- The clipboard commands: text in and out of the widget layer's clipboard
-- and primary selection, each kept apart; the text a text field copies is
-- what GetClipboardText reads; a selection of another name is refused.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local cases = {
  {{"plain"}, {}, "plain"},
  {{"primary text", "primary"}, {"primary"}, "primary text"},
  {{"Ωμέγα\nsecond line\t", "clipboard"}, {"clipboard"}, "Ωμέγα\nsecond line\t"},
  {{""}, {}, ""},
}
for _, c in ipairs(cases) do
  SetClipboardText(table.unpack(c[1]))
  T.eq(GetClipboardText(table.unpack(c[2])), c[3], "set " .. (c[1][2] or "clipboard") .. ", read back")
end
T.eq(GetClipboardText("primary"), "primary text", "the primary selection kept apart from the clipboard")

-- What a text field copies is on the same clipboard, and what a script puts there the field pastes.
tiko.CreateApp([[<application><window id="w"><vgroup><textentry id="t"/></vgroup></window></application>]])
tiko.Set("t", "Text", "from the field")
robot.Key("t", "a", "control")
robot.Key("t", "c", "control")
T.drain()
T.eq(GetClipboardText(), "from the field", "a field's copy")
SetClipboardText(" and the script")
robot.Key("t", "end")
robot.Key("t", "v", "control")
T.drain()
T.eq(tiko.Get("t", "Text"), "from the field and the script", "the script's text pasted in the field")
tiko.FreeApp()

T.fails('Unknown selection "desktop": "clipboard" or "primary"!', GetClipboardText, "desktop")
T.fails('Unknown selection "x": "clipboard" or "primary"!', SetClipboardText, "text", "x")
T.failsLike("bad argument #1", SetClipboardText)
