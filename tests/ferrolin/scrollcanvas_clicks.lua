-- A click on a Scrollcanvas with "Pressed" in its notify list reports where
-- it was in the virtual area ("x", "y": the place in the view plus the scroll
-- position), so a script can hit-test what it painted there. Only a left
-- button pressed and let go over the canvas is a click; its bars and other
-- buttons report nothing, and without the notification nothing is reported.
-- With DropTarget on, files dropped on the canvas arrive as "DropFile".
-- "Press", "Drag" and "Release" follow the left button (a drag may leave the
-- view; places past 16 bits stay whole), "Wheel" each wheel turn with its
-- steps and qualifier keys; with Ctrl the wheel scrolls nothing.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("robot")
Require("ferrolin")

local log = T.eventLog(function(msg)
  if msg.attribute == "Paint" then return "paint" end
  if msg.attribute == "DropFile" then
    return string.format("%s DropFile %s at %d,%d", msg.id, table.concat(msg.triggervalue, "+", 0), msg.x, msg.y)
  end
  local keys = (msg.ctrl == 1 and " ctrl" or "") .. (msg.shift == 1 and " shift" or "")
  return string.format("%s %s %s at %d,%d%s", msg.id, msg.attribute, tostring(msg.triggervalue), msg.x or -1,
                       msg.y or -1, keys)
end)
local function clicks()
  return (log():gsub("paint ?", ""):gsub(" $", ""))
end

tiko.CreateApp([[<application><window id="win" title="Canvas" width="220" height="160">
  <vgroup><scrollcanvas id="sc" virtwidth="1000" virtheight="800" notify="Paint;Pressed"/></vgroup>
</window></application>]])
T.settle()
clicks()
local _, _, w, h = robot.Box("sc")
local BAR = 14

local function click(x, y, button)
  robot.Mouse("sc", x, y, (button or "left") .. "down")
  robot.Mouse("sc", x, y, (button or "left") .. "up")
end

local cases = {
  {"a click at the top left", function() click(10, 20) end, "sc Pressed 0 at 10,20"},
  {"scrolled: the virtual place", function()
    tiko.DoMethod("sc", "Scroll", 300, 150)
    T.settle()
    click(10, 20)
  end, "sc Pressed 0 at 310,170"},
  {"pressed here, let go there: the place let go", function()
    robot.Mouse("sc", 5, 5, "leftdown")
    robot.Mouse("sc", 40, 30, "leftup")
  end, "sc Pressed 0 at 340,180"},
  {"the right button", function() click(10, 20, "right") end, ""},
  {"the middle button", function() click(10, 20, "middle") end, ""},
  {"the vertical bar", function() click(w - BAR // 2, 30) end, ""},
  {"let go outside the canvas", function()
    robot.Mouse("sc", 10, 10, "leftdown")
    robot.Mouse("sc", w + 30, 10, "leftup")
  end, ""},
}
for _, case in ipairs(cases) do
  local name, act, expected = case[1], case[2], case[3]
  act()
  T.settle()
  T.eq(clicks(), expected, name)
end

-- Silenced, and asked for again.
tiko.Notify("sc", "Pressed", 0)
click(10, 20)
T.settle()
T.eq(clicks(), "", "a silenced notification reports nothing")
tiko.Notify("sc", "Pressed", 1)
click(12, 22)
T.settle()
T.eq(clicks(), "sc Pressed 0 at 312,172", "asked for again")

-- Files dropped on a drop target; none once DropTarget is off.
T.eq(tiko.Get("sc", "DropTarget"), 0, "no drop target unless asked")
robot.Drop("sc", 5, 6, {"/tmp/a.pdf"})
T.eq(clicks(), "", "not a drop target: nothing")
tiko.Set("sc", "DropTarget", true)
tiko.Notify("sc", "DropFile", 1)
T.eq(tiko.Get("sc", "DropTarget"), 1, "DropTarget reads back")
robot.Drop("sc", 5, 6, {"/tmp/a.pdf", "/tmp/b.pdf"})
T.eq(clicks(), "sc DropFile /tmp/a.pdf+/tmp/b.pdf at 5,6", "the files dropped, and where")
tiko.Set("sc", "DropTarget", false)
robot.Drop("sc", 5, 6, {"/tmp/a.pdf"})
T.eq(clicks(), "", "DropTarget off again: nothing")
tiko.FreeApp()

-- Without "Pressed" in the notify list a click reports nothing; a drop target from the description.
tiko.CreateApp([[<application><window id="win" title="Canvas" width="220" height="160">
  <vgroup><scrollcanvas id="sc" virtwidth="1000" virtheight="800" droptarget="true"
  notify="Paint;DropFile"/></vgroup>
</window></application>]])
T.settle()
click(10, 20)
T.settle()
T.eq(clicks(), "", "no notification: no report")
robot.Drop("sc", 7, 8, {"/tmp/c.pdf"})
T.eq(clicks(), "sc DropFile /tmp/c.pdf at 7,8", "a drop target from the description")
tiko.FreeApp()

-- The pointer's own events: press, drag, release and the wheel.
tiko.CreateApp([[<application><window id="win" title="Canvas" width="220" height="160">
  <vgroup><scrollcanvas id="sc" virtwidth="1000" virtheight="200000" stepsize="10"
  notify="Paint;Pressed;Press;Drag;Release;Wheel"/></vgroup>
</window></application>]])
T.settle()
clicks()
_, _, w, h = robot.Box("sc")
local pointerCases = {
  {"a click: press, release, click", function() click(10, 20) end,
   "sc Press 0 at 10,20 sc Release 0 at 10,20 sc Pressed 0 at 10,20"},
  {"a drag out of the view", function()
    robot.Mouse("sc", 10, 20, "leftdown")
    robot.Mouse("sc", 30, 45)
    robot.Mouse("sc", w + 30, -8)
    robot.Mouse("sc", w + 30, -8, "leftup")
  end, string.format("sc Press 0 at 10,20 sc Drag 0 at 30,45 sc Drag 0 at %d,-8 sc Release 0 at %d,-8", w + 30,
                     w + 30)},
  {"moves with no button down", function()
    robot.Mouse("sc", 30, 45)
    robot.Mouse("sc", 40, 50)
  end, ""},
  {"a place far down the virtual area", function()
    tiko.DoMethod("sc", "Scroll", 0, 100000)
    T.settle()
    robot.Mouse("sc", 5, 6, "leftdown")
    robot.Mouse("sc", 5, 7, "leftup", "shift")
  end, "sc Press 0 at 5,100006 sc Release 0 at 5,100007 shift sc Pressed 0 at 5,100007 shift"},
  {"the wheel down scrolls", function() robot.Mouse("sc", 5, 6, "wheeldown") end, "sc Wheel 1 at 5,100006"},
  {"and the view moved", function() robot.Mouse("sc", 5, 6, "leftdown") end, "sc Press 0 at 5,100036"},
  {"Ctrl+wheel up is reported", function()
    robot.Mouse("sc", 5, 6, "leftup")
    clicks()
    robot.Mouse("sc", 5, 6, "wheelup", "ctrl")
  end, "sc Wheel -1 at 5,100036 ctrl"},
  {"and scrolled nothing", function() robot.Mouse("sc", 5, 6, "leftdown") end, "sc Press 0 at 5,100036"},
}
for _, case in ipairs(pointerCases) do
  local name, act, expected = case[1], case[2], case[3]
  act()
  T.settle()
  T.eq(clicks(), expected, name)
end
robot.Mouse("sc", 5, 6, "leftup")
T.settle()
tiko.FreeApp()
