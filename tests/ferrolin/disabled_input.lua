-- A disabled widget, or one inside a disabled group, takes no input of any
-- kind (click, drag, key, wheel) as a person's pointer and keyboard give it;
-- enabled, the same input reaches the script. A widget disabled while its
-- press is held lets go without acting, and the grab does not stick.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local DISABLED = 0x80423661 -- the layer's tag; a script's group has no Disabled of its own

local took = T.eventLog(function(m) return m.id .. ":" .. m.attribute end)

local widgets = [[
  <button id="%sb">Button</button>
  <slider id="%ss" min="0" max="10" level="5" notify="Level"/>
  <checkbox id="%sc" notify="Selected"/>
  <choice id="%sch" notify="Active"><item>A</item><item>B</item><item>C</item></choice>
  <textentry id="%st" notify="Text"/>
]]
tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Disabled input">
    <vgroup>
      <vgroup id="alone">%s</vgroup>
      <vgroup id="group" frame="true">%s</vgroup>
    </vgroup>
  </window>
</application>]], widgets:gsub("%%s", ""), widgets:gsub("%%s", "g_")))
tiko.Set("main", "Open", true)
took()

local function middle(id)
  local _, _, w, h = robot.Box(id)
  return w // 2, h // 2
end

local function click(id)
  local x, y = middle(id)
  robot.Mouse(id, x, y, "leftdown")
  robot.Mouse(id, x, y, "leftup")
end

local function drag(id)
  local x, y = middle(id)
  local _, _, w = robot.Box(id)
  robot.Mouse(id, x, y, "leftdown")
  robot.Mouse(id, w - 2, y, "move")
  robot.Mouse(id, w - 2, y, "leftup")
end

local function wheel(id)
  local x, y = middle(id)
  robot.Mouse(id, x, y, "wheelup")
end

-- (widget, input kind, the input): every row reaches the script when enabled.
local rows = {
  {"b", "click", click},
  {"b", "key", function(id) robot.Key(id, "return") end},
  {"s", "drag", drag},
  {"s", "wheel", wheel},
  {"s", "key", function(id) robot.Key(id, "right") end},
  {"c", "click", click},
  {"c", "key", function(id) robot.Key(id, "return") end},
  {"ch", "key", function(id) robot.Key(id, "down") end}, -- a click opens the choice's list; an arrow steps it
  {"t", "key", function(id) robot.Type(id, "x") end},
}

-- Disabled: the widget itself, or the group around it.
for _, prefix in ipairs{"", "g_"} do
  if prefix == "" then
    for _, row in ipairs(rows) do tiko.Set(row[1], "Disabled", true) end
  else
    robot.Set("group", DISABLED, 1)
  end
  for _, row in ipairs(rows) do
    local id = prefix .. row[1]
    row[3](id)
    T.eq(took(), "", id .. " " .. row[2] .. " while disabled")
  end
end

-- Enabled again: the same input reaches the script.
for _, row in ipairs(rows) do tiko.Set(row[1], "Disabled", false) end
robot.Set("group", DISABLED, 0)
for _, prefix in ipairs{"", "g_"} do
  for _, row in ipairs(rows) do
    local id = prefix .. row[1]
    row[3](id)
    T.ok((" " .. took()):find(" " .. id .. ":", 1, true) ~= nil, id .. " " .. row[2] .. " while enabled")
  end
end

-- Disabled in the middle of a drag: the knob stops where it was, the release
-- acts on nothing, and once enabled again a move without a button moves nothing.
tiko.Set("s", "Level", 5)
took()
local x, y = middle("s")
local _, _, w = robot.Box("s")
robot.Mouse("s", x, y, "leftdown")
robot.Mouse("s", w * 3 // 4, y, "move")
T.drain()
local held = tiko.Get("s", "Level")
T.ok(held > 5, "the knob follows the drag")
took()
tiko.Set("s", "Disabled", true)
took()
robot.Mouse("s", w - 2, y, "move")
robot.Mouse("s", w - 2, y, "leftup")
T.eq(took(), "", "no input after the widget was disabled")
T.eq(tiko.Get("s", "Level"), held, "the knob stays")
tiko.Set("s", "Disabled", false)
robot.Mouse("s", 2, y, "move")
T.eq(took(), "", "the drag has ended")
T.eq(tiko.Get("s", "Level"), held, "a plain move moves nothing")

-- A button disabled while pressed: the release reports nothing; enabled, the next click reports once.
x, y = middle("b")
robot.Mouse("b", x, y, "leftdown")
T.drain()
tiko.Set("b", "Disabled", true)
robot.Mouse("b", x, y, "leftup")
T.eq(took(), "", "a release after the button was disabled")
tiko.Set("b", "Disabled", false)
click("b")
T.eq(took(), "b:Pressed", "the next click")
tiko.FreeApp()
