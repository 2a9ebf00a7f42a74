-- What the robot finds: items drawn inside one widget (a button bar's
-- buttons, a register's tabs, a list's rows, the menu bar's titles) by their
-- id or the text they show, with their boxes; status bar items by their text;
-- and a target that is not there raises an error naming it, at once or, when
-- actions queued before it might still bring it, at the next robot command.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
robot.SetAddOn("TheBar.mcc", 1, 26, 22)

local took = T.eventLog(function(msg) return msg.class .. "/" .. msg.id .. "/" .. msg.attribute .. "=" ..
  tostring(msg.triggervalue) end)
tiko.CreateApp([[
<application>
  <menubar id="bar"><menu title="_File"><item id="quit">Quit</item></menu><menu title="Edit"><item>Copy</item></menu></menubar>
  <window id="w" title="Finder" menubar="bar">
    <vgroup>
      <toolbar id="tools"><button id="k">Known</button><button notify="Pressed">Anonymous</button></toolbar>
      <pageview id="tabs" notify="Active"><vgroup title="First"><text>one</text></vgroup><vgroup title="Second"><text>two</text></vgroup></pageview>
      <pageview id="list" mode="List" notify="Active"><vgroup title="Alpha"><text>a</text></vgroup><vgroup title="Beta"><text>b</text></vgroup></pageview>
      <statusbar><item id="s1">Ready</item><item>Ln 1</item></statusbar>
    </vgroup>
  </window>
</application>]])
T.drain()
took()

local function box(target) return table.concat({robot.Box(target)}, ",") end
local kButtonBox = 0xF76B02F0
local bar = robot.Object("tools")
local bl, bt = robot.Box("tools")
local own = {}
for part = 0, 3 do own[part + 1] = robot.Method(bar, kButtonBox, 0, part) end
T.eq(box("k"), table.concat({bl + own[1], bt + own[2], own[3], own[4]}, ","), "a bar's button by id: where the bar draws it")
T.eq(box({window = "w", label = "Known"}), box("k"), "and by its label")
local _, _, sw, sh = robot.Box({window = "w", label = "Ready"})
T.ok(sw > 0 and sh > 0, "a status bar item by its text")
local fl, _, fw = robot.Box({window = "w", label = "File"})
T.ok(fw > 0 and fl < select(1, robot.Box({window = "w", label = "Edit"})), "menu bar titles, side by side")

-- Clicks on each kind of item, by the text it shows.
local clicks = {
  {"Known", "Toolbarbutton/k/Pressed=0"},
  {"Anonymous", "Toolbarbutton/(none)/Pressed=0"},
  {"Second", "Pageview/tabs/Active=1"},
  {"Beta", "Pageview/list/Active=1"},
}
for _, case in ipairs(clicks) do
  robot.Click({window = "w", label = case[1]})
  T.drain()
  T.eq(took(), case[2], "a click on " .. case[1])
end
robot.Click({window = "w", label = "Edit"})
T.drain()
T.eq((robot.Overlay("menu")), 1, "a click on a menu bar title opens its menu")
robot.CloseMenu()
T.drain()
T.eq(robot.Get({window = "w", label = "Known"}, 0x8042654B), 0, "Get of a bar's button by its label")

-- Targets that are not there.
T.fails('robot: nothing shows "Nowhere" in window "w"', robot.Click, {window = "w", label = "Nowhere"})
T.fails('robot: no widget "nobody"', robot.Click, "nobody")
T.fails('robot: no widget "nobody"', robot.Box, "nobody")
T.fails('robot: no widget "nobody"', robot.Get, "nobody", 0x8042654B)
T.fails('robot: no window "nowin"', robot.Type, {window = "nowin"}, "x")
-- Behind a queued action the target may yet come; when its turn finds nothing, the next command
-- that names a target (or Pending, as in every drain loop) says so, once.
robot.Click("k")
robot.Click("gone")
T.fails('robot: a queued action found no widget "gone"', T.drain)
T.drain()
T.eq(select(3, robot.Box("k")) > 0, true, "reported once")
took()
tiko.FreeApp()
