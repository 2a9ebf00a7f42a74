-- Focus and keyboard as a person uses them, through the robot: the focus a
-- window opens with, Tab and Shift+Tab round the window, the focus ring in the
-- picture, keys working the focused widget, mnemonics, a press released
-- outside a button, hover, tooltips, check box labels and slider tracks.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA") or "/tmp"

local events = {}
InstallEventHandler{Ferrolin = function(msg)
  events[#events + 1] = msg.id .. " " .. msg.attribute .. " " .. tostring(msg.triggervalue)
end}
local function took()
  T.drain()
  local got = table.concat(events, ", ")
  events = {}
  return got
end
local function focus(window) return tiko.Get(window, "ActiveObject") end

SetAppInfo{title = "Focus test"}
tiko.CreateApp([[
<application>
  <window id="main" title="Form">
    <vgroup>
      <hgroup><label>_Name:</label><textentry id="name"/></hgroup>
      <button id="ok" tooltip="Saves the form">_OK</button>
      <checkbox id="bold">_Bold</checkbox>
      <radio id="size" title="Size"><item>Small</item><item>Medium</item><item>Large</item></radio>
      <choice id="pick"><item>Low</item><item>High</item><item>Max</item></choice>
      <slider id="level" min="0" max="100" level="50"/>
      <button id="off" disabled="true" tooltip="Not now: the form is incomplete">Off</button>
    </vgroup>
  </window>
  <window id="act" title="Active" open="false">
    <vgroup><button id="act_a">A</button><textentry id="act_b"/></vgroup>
  </window>
  <window id="def" title="Default" defaultobject="def_b">
    <vgroup><button id="def_a">A</button><textentry id="def_b"/></vgroup>
  </window>
</application>]])
took()

-- The focus each window opens with: its active object, else its default
-- object, else the first widget that takes keys.
tiko.Set("act", "ActiveObject", "act_b")
tiko.Set("act", "Open", true)
took()
for _, case in ipairs({{"main", "name", "neither: the first in the tab order"},
                       {"act", "act_b", "the active object set before opening"},
                       {"def", "def_b", "the default object"}}) do
  T.eq(focus(case[1]), case[2], case[3])
end

-- Typing into a window right after it opened reaches the focused field.
robot.Type("main", "Ada")
T.drain()
T.eq(tiko.Get("name", "Text"), "Ada", "typed into the focused field")
took()

-- Tab goes round in the order of the description, skipping what is disabled
-- and labels; Shift+Tab goes back; both wrap.
local order = {"name", "ok", "bold", "size", "pick", "level"}
for i = 2, #order + 1 do
  robot.Key("main", "tab")
  T.drain()
  T.eq(focus("main"), order[(i - 1) % #order + 1], "Tab number " .. (i - 1))
end
for i = #order, 1, -1 do
  robot.Key("main", "tab", "shift")
  T.drain()
  T.eq(focus("main"), order[i], "Shift+Tab back to " .. order[i])
end

-- The focus ring: a solid blue rectangle just inside the focused button's
-- frame, gone when the focus moves on.
local function ringDots(widget)
  local l, t, w = robot.Box(widget)
  local dots = 0
  for x = l + 3, l + w - 4, 2 do
    if robot.Pixel("main", x, t + 3) == 0x2F6BD0 then dots = dots + 1 end
  end
  return dots, (w - 6) // 2
end
robot.Activate("ok")
T.drain()
robot.Screenshot(data .. "/focus_ring_ok.png", "main")
local dots, span = ringDots("ok")
T.ok(dots >= span - 1, "the focused button shows its ring: " .. dots .. " of " .. span)
robot.Key("main", "tab")
T.drain()
robot.Screenshot(data .. "/focus_ring_bold.png", "main")
T.eq((ringDots("ok")), 0, "the button's ring goes with the focus")
T.eq(focus("main"), "bold", "Tab moved on")

-- One table: the focused widget and the keys a person presses, with what each shows after.
local function get(id, attribute) return function() return tostring(tiko.Get(id, attribute)) end end
local cases = {
  {"ok", "space", function() return took() end, "ok Pressed 0"},
  {"ok", "return", function() return took() end, "ok Pressed 0"},
  {"bold", "space", get("bold", "Selected"), "1"},
  {"bold", "space", get("bold", "Selected"), "0"},
  {"size", "down", get("size", "Active"), "1"},
  {"size", "right", get("size", "Active"), "2"},
  {"size", "down", get("size", "Active"), "0"}, -- round the end
  {"size", "up", get("size", "Active"), "2"},
  {"size", "space", get("size", "Active"), "0"},
  {"pick", "down", get("pick", "Active"), "1"},
  {"pick", "down", get("pick", "Active"), "2"},
  {"pick", "down", get("pick", "Active"), "2"}, -- stops at the end
  {"pick", "up", get("pick", "Active"), "1"},
  -- Space opens the list of entries (the menu overlay), the active entry unchanged.
  {"pick", "space", function() return robot.Overlay("menu") .. " " .. tostring(tiko.Get("pick", "Active")) end, "1 1"},
  {"level", "right", get("level", "Level"), "51"},
  {"level", "left", get("level", "Level"), "50"},
  {"level", "pageup", get("level", "Level"), "60"},
  {"level", "pagedown", get("level", "Level"), "50"},
  {"level", "end", get("level", "Level"), "100"},
  {"level", "home", get("level", "Level"), "0"},
}
for _, case in ipairs(cases) do
  local widget, key, read, want = case[1], case[2], case[3], case[4]
  robot.Activate(widget)
  T.drain()
  events = {}
  robot.Key("main", key)
  T.drain()
  T.eq(read(), want, key .. " on " .. widget)
end
took()

-- On the desktop the space bar comes as typed text: a focused button takes it too.
robot.Activate("ok")
robot.Type("main", " ")
T.eq(took(), "ok Pressed 0", "a typed space presses the focused button")

-- Mnemonics: Alt with the underlined key, wherever the focus is; the key alone
-- (typed or pressed) does nothing where no text is typed.
robot.Activate("name")
robot.Key("main", "o", "alt")
T.eq(took(), "ok Pressed 0", "Alt+O presses OK")
T.eq(focus("main"), "ok", "and focuses it")
robot.Key("main", "b")
robot.Type("main", "bn")
T.eq(took(), "", "B and N alone on the focused button do nothing")
T.eq(tiko.Get("bold", "Selected"), 0, "B alone leaves the check box as it was")
T.eq(focus("main"), "ok", "N alone leaves the focus where it was")
robot.Key("main", "b", "alt")
T.drain()
T.eq(tiko.Get("bold", "Selected"), 1, "Alt+B toggles the check box (its label is underlined)")
robot.Key("main", "n", "alt")
T.drain()
T.eq(focus("main"), "name", "Alt+N focuses the field its label names")
robot.Key("main", "b")
T.drain()
T.eq(tiko.Get("bold", "Selected"), 1, "in a text field B is typed, not a mnemonic")
T.eq(tiko.Get("name", "Text"), "Adab", "the field took it")
took()

-- A press released outside the button reports nothing; moving back in before
-- the release reports it. The button shows pressed only while the pointer is in.
local ol, ot, ow, oh = robot.Box("ok")
-- (A pixel of the face below the focus ring, which stands two pixels thick from the third row.)
local function pressedLook() return robot.Pixel("main", ol + ow // 2, ot + 6) end
local normal = pressedLook()
robot.Mouse("ok", 5, 5, "leftdown")
T.drain()
local down = pressedLook()
T.ok(down ~= normal, "pressed looks pressed")
robot.Mouse("ok", ow + 30, oh + 30, "move")
T.drain()
T.ok(pressedLook() ~= down, "outside it looks up again")
robot.Mouse("ok", ow + 30, oh + 30, "leftup")
T.eq(took(), "", "released outside: no press reported")
robot.Mouse("ok", 5, 5, "leftdown")
robot.Mouse("ok", ow + 30, 5, "move")
robot.Mouse("ok", 6, 6, "move")
robot.Mouse("ok", 6, 6, "leftup")
T.eq(took(), "ok Pressed 0", "back inside before the release: reported")

-- Hover: the button under the pointer is a shade lighter; leaving takes it back.
robot.Mouse("main", 1, 1, "move")
T.drain()
local away = robot.Pixel("main", ol + 6, ot + oh // 2) -- the face inside the focus ring
robot.Mouse("ok", 4, 4, "move")
T.drain()
local over = robot.Pixel("main", ol + 6, ot + oh // 2)
T.ok(over > away, string.format("lighter under the pointer: %06X over %06X", over, away))
robot.Screenshot(data .. "/focus_hover.png", "main")

-- A tooltip after the pointer rested half a second; gone when it leaves.
T.eq(robot.Tooltip(), "", "not at once")
robot.Clock(300)
T.drain()
T.eq(robot.Tooltip(), "", "not after 300 ms")
robot.Clock(250)
T.drain()
T.eq(robot.Tooltip(), "Saves the form", "after 550 ms")
robot.Screenshot(data .. "/focus_tooltip.png", "main")
robot.Mouse("ok", 5, 4, "move")
robot.Clock(600)
T.drain()
T.eq(robot.Tooltip(), "Saves the form", "it stays while the pointer moves inside")
robot.Mouse("ok", 5, 4, "leftdown")
robot.Mouse("ok", 5, 4, "leftup")
robot.Mouse("ok", 6, 4, "move")
robot.Clock(600)
T.eq(took(), "ok Pressed 0", "the click")
T.eq(robot.Tooltip(), "", "a press takes it away, and it stays away while the pointer is inside")
robot.Mouse("main", 1, 1, "move")
robot.Mouse("ok", 4, 4, "move")
robot.Clock(600)
T.drain()
T.eq(robot.Tooltip(), "Saves the form", "back after leaving and resting again")
robot.Mouse("main", 1, 1, "move")
T.drain()
T.eq(robot.Tooltip(), "", "gone when the pointer leaves")
T.eq(robot.Pixel("main", ol + 6, ot + oh // 2), away, "and the button is plain again")

-- At the window's bottom right corner the tooltip goes above the pointer and
-- left as far as it must: all of it inside the window (a disabled widget has help too).
local fl, ft, fw, fh = robot.Box("off")
robot.Mouse("off", fw - 3, fh - 3, "move")
robot.Clock(600)
T.drain()
T.eq(robot.Tooltip(), "Not now: the form is incomplete", "the disabled button's help")
robot.Screenshot(data .. "/focus_tooltip_corner.png", "main")
local _, _, ww, wh = robot.Box("main")
local x0, y0, x1, y1 = ww, wh, -1, -1
for y = 0, wh - 1 do
  for x = 0, ww - 1 do
    if robot.Pixel("main", x, y) == 0xFFFFE1 then
      x0, y0, x1, y1 = math.min(x0, x), math.min(y0, y), math.max(x1, x), math.max(y1, y)
    end
  end
end
local _, bl, bt, br, bb = robot.Desktop("main")
T.ok(x1 > x0 + 100 and y1 > y0 + 8, string.format("the box is there: %d,%d to %d,%d", x0, y0, x1, y1))
T.ok(x0 > bl and y0 > bt and x1 < ww - br - 1 and y1 < wh - bb - 1, "inside the window's borders")
T.ok(y1 < ft + fh - 3, "above the pointer")
robot.Mouse("main", 1, 1, "move")
T.drain()

-- A click on a check box's label toggles it (and focuses it).
local before = tiko.Get("bold", "Selected")
local cl, ct, cw, ch = robot.Box("bold")
robot.Mouse("bold", cw + 12, ch // 2, "leftdown")
robot.Mouse("bold", cw + 12, ch // 2, "leftup")
T.drain()
T.eq(tiko.Get("bold", "Selected"), 1 - before, "the label click toggled the check box")
T.eq(focus("main"), "bold", "and the check box has the focus")
took()

-- A click on a slider's track pages towards it; the focus follows the click.
tiko.Set("level", "Level", 50)
took()
local sl, st, sw, sh = robot.Box("level")
robot.Mouse("level", sw - 4, sh // 2, "leftdown")
robot.Mouse("level", sw - 4, sh // 2, "leftup")
T.drain()
T.eq(tiko.Get("level", "Level"), 60, "a click right of the knob: one page up")
robot.Mouse("level", 3, sh // 2, "leftdown")
robot.Mouse("level", 3, sh // 2, "leftup")
T.drain()
T.eq(tiko.Get("level", "Level"), 50, "left of it: one page down")
T.eq(focus("main"), "level", "the slider took the focus")

-- The radio group's title is drawn centred above its entries (in the frame's top
-- edge), where the entries (left aligned) leave the radio empty.
local rl, rt, rw, rh = robot.Box("size")
local dark = 0
for x = rl + rw // 2 - 15, rl + rw // 2 + 15 do
  for y = rt, rt + 12 do
    if robot.Pixel("main", x, y) < 0x404040 then dark = dark + 1 end
  end
end
T.ok(dark > 10, "the title's letters: " .. dark .. " dark pixels")
-- A press on a radio picks the entry under the pointer, not the next one.
local _, it, _, ih = robot.Box("size", "inner")
for _, case in ipairs({{2, "the third"}, {1, "the second"}, {0, "the first"}}) do
  local y = it - rt + (2 * case[1] + 1) * ih // 6
  robot.Mouse("size", 8, y, "leftdown")
  robot.Mouse("size", 8, y, "leftup")
  T.drain()
  T.eq(tiko.Get("size", "Active"), case[1], "a press on " .. case[2] .. " entry picks it")
end
robot.Screenshot(data .. "/focus_form.png", "main")
tiko.FreeApp()
