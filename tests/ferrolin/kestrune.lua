-- The Kestrune widget through the host's loop and the robot: a display inside a
-- window, drawn refresh by refresh, following the display's size and the
-- window's, and the person's mouse, wheel, keys and dropped files coming back
-- to the script as events of the display.
-- Argument: the host's major version the test runs with (6 or later: the plugin needs 6.1).
local T = dofile(os.getenv("KS_TESTLIB"))
local version = tonumber((...))
local NOT_FOUND = "Display ID %d not found!"

Require("robot")
Require("ferrolin")

local function app(attributes)
  tiko.CreateApp(string.format([[<application><window id="win" title="K"><hgroup>
    <kestrune id="k" %s/><button id="b">Go</button></hgroup></window></application>]], attributes))
end

-- A widget needs a display that exists.
T.failsLike('Error creating TIKO object "Kestrune"', app, 'display="3"')
T.failsLike("Display", app, "")

OpenDisplay(1, 40, 30)
OpenDisplay(2, 16, 12)
app('display="1" notify="dropfile" droptarget="true"')
CheckEvents()
T.ok(DisplayAttached(1), "the widget shows display 1")

-- ---------------------------------------------------------------- drawing
local l, t, w, h = robot.Box("k")
T.eq(w .. "x" .. h, "40x30", "the widget has the display's size")
local function shown(x, y) return robot.Pixel("win", l + x, t + y) end
local function same(what)
  -- Every pixel of the display is the window's pixel at the same place in the widget.
  local width, height = GetDisplaySize(1)
  for y = 0, height - 1, 3 do
    for x = 0, width - 1, 3 do
      local want = GetPixel(x, y) & 0xFFFFFF
      if shown(x, y) ~= want then
        T.eq(string.format("%06X at %d,%d", shown(x, y), x, y), string.format("%06X at %d,%d", want, x, y), what)
        return
      end
    end
  end
end
-- One drawing command per refresh kind; each is checked at its place and everywhere else.
local steps = {
  {"rectangle (kind 1)", function() FillRect(2, 3, 5, 4, 0xFF0000) end, {2, 3, 0xFF0000}, {7, 3}},
  {"line (kind 2)", function() Line(1, 20, 30, 20, 0x00FF00) end, {30, 20, 0x00FF00}, {31, 20}},
  {"pixel (kind 3)", function() Plot(35, 2, 0x0000FF) end, {35, 2, 0x0000FF}, {36, 2}},
  {"area (kind 0)", function() Circle(20, 12, 5, 0xFFFF00) end, {20, 12, 0xFFFF00}, {20, 19}},
  {"translucent area (kind 0)", function() FillRect(0, 0, 4, 2, 0x80FFFFFF) end, {1, 1, 0x7F7F7F}, {4, 1}},
}
SelectDisplay(1)
for _, step in ipairs(steps) do
  local name, draw, at, outside = table.unpack(step)
  local before = shown(outside[1], outside[2])
  draw()
  CheckEvents()
  T.eq(string.format("%06X", shown(at[1], at[2])), string.format("%06X", GetPixel(at[1], at[2]) & 0xFFFFFF), name)
  T.ok(math.abs((shown(at[1], at[2]) >> 16) - (at[3] >> 16)) <= 1, name .. " has its colour")
  T.eq(shown(outside[1], outside[2]), before, name .. " stays inside")
  same(name)
end

-- Frames of an animation, one turn each, most starting with a Clear in the colour the window already shows:
-- whatever the frames before drew over it is gone, however many places they drew in.
local function plots(n, shift)
  for i = 0, n - 1 do Plot((i * 9 + shift) % 39, (i * 6) % 30, 0xFFFFFF) end
end
local frames = {
  {"a first clear", function() Clear(0x102030) end},
  {"a clear, a box, a circle and twelve plots", function()
    Clear(0x102030)
    FillRect(3, 6, 9, 6, 0xC04030)
    Circle(27, 15, 4, 0x40C030)
    plots(12, 0)
  end},
  {"the same clear, a box and a line elsewhere", function()
    Clear(0x102030)
    FillRect(21, 3, 9, 9, 0xC04030)
    Line(0, 27, 39, 27, 0x3040C0)
  end},
  {"twelve other plots", function()
    Clear(0x102030)
    plots(12, 3)
  end},
  {"the clear alone", function() Clear(0x102030) end},
  {"a clear in another colour and a plot", function()
    Clear(0x203010)
    Plot(6, 6, 0xFFFFFF)
  end},
  {"two clears in one turn", function()
    Clear(0x102030)
    FillRect(0, 0, 12, 12, 0xC04030)
    Clear(0x203010)
  end},
}
for _, step in ipairs(frames) do
  step[2]()
  CheckEvents()
  same(step[1])
end

-- ---------------------------------------------------------------- sizes
-- The default keeps the widget at the display's width: a wider window gives the room to the button.
robot.Resize("win", 300, 60)
CheckEvents()
T.eq(table.concat({GetDisplaySize(1)}, "x"), "40x30", "a fixed width keeps the display")
T.eq(select(3, robot.Box("k")), 40, "and the widget")
-- The same size again changes nothing; another size lays the window out anew.
ResizeDisplay(1, 40, 30)
CheckEvents()
T.eq(table.concat({robot.Box("k")}, ","), table.concat({l, t, w, h}, ","), "same size: nothing moves")
ResizeDisplay(1, 60, 24)
CheckEvents()
T.eq(table.concat({select(3, robot.Box("k"))}, "x"), "60x24", "the widget follows the display's new size")
same("after the size change")
tiko.FreeApp()
CheckEvents()
T.ok(not DisplayAttached(1), "freeing the widget detaches the display")

-- With FixWidth false the window may widen the widget, and the display follows it.
local sizes = {}
InstallEventHandler{DisplaySize = function(e) sizes[#sizes + 1] = e.width .. "x" .. e.height end}
app('display="1" fixwidth="false"')
CheckEvents()
robot.Resize("win", 400, 60)
CheckEvents()
local _, _, wide = robot.Box("k")
T.ok(wide > 100, "the widget grew: " .. wide)
T.eq(select(1, GetDisplaySize(1)), wide, "the display has the widget's new width")
T.eq(sizes[#sizes], wide .. "x24", "the script heard of the new size")
-- A narrower window narrows it again, past the width it had grown to, and the display follows.
robot.Resize("win", 150, 60)
CheckEvents()
local _, _, narrow = robot.Box("k")
T.ok(narrow < wide, "the widget shrank: " .. narrow .. " from " .. wide)
T.eq(select(1, GetDisplaySize(1)), narrow, "the display has the widget's narrower width")
T.eq(sizes[#sizes], narrow .. "x24", "the script heard of the narrower size")

-- ---------------------------------------------------------------- Set Display
T.fails(NOT_FOUND:format(7), tiko.Set, "k", "Display", 7)
tiko.Set("k", "Display", 2)
CheckEvents()
T.ok(DisplayAttached(2) and not DisplayAttached(1), "Set moves the widget to display 2")
-- Its height is display 2's; the width it may grow to stays, and display 2 takes it.
local _, _, w2, h2 = robot.Box("k")
T.eq(h2, 12, "display 2's height")
T.eq(table.concat({GetDisplaySize(2)}, "x"), w2 .. "x12", "display 2 follows the widget's width")
tiko.FreeApp()
CheckEvents()

-- ---------------------------------------------------------------- input
app('display="1" notify="dropfile" droptarget="true"')
CheckEvents()
local seen = {}
local function note(e)
  local t = {}
  for _, k in ipairs({"display", "x", "y", "button", "pressed", "down", "key", "modifiers", "char"}) do
    if e[k] ~= nil then t[#t + 1] = k .. "=" .. tostring(e[k]) end
  end
  seen[#seen + 1] = e.action .. "{" .. table.concat(t, ",") .. "}"
end
InstallEventHandler{MouseMove = note, MouseButton = note, MouseWheel = note, Key = note, Character = note,
                    Ferrolin = function(e)
                      seen[#seen + 1] = string.format("%s{x=%d,y=%d,%s}", e.attribute, e.x, e.y, e.triggervalue[0])
                    end}
local function events(act)
  seen = {}
  act()
  CheckEvents()
  return table.concat(seen, " ")
end

-- The mouse, at places relative to the widget.
local mouse = {
  {{3, 4}, "MouseMove{display=1,x=3,y=4}"},
  {{5, 6, "leftdown"}, "MouseButton{display=1,x=5,y=6,button=1,pressed=true}"},
  {{9, 7}, "MouseMove{display=1,x=9,y=7}"},
  {{9, 7, "leftup"}, "MouseButton{display=1,x=9,y=7,button=1,pressed=false}"},
  {{1, 2, "middledown"}, "MouseButton{display=1,x=1,y=2,button=3,pressed=true}"},
  {{1, 2, "middleup"}, "MouseButton{display=1,x=1,y=2,button=3,pressed=false}"},
  {{2, 2, "rightdown"}, "MouseButton{display=1,x=2,y=2,button=2,pressed=true}"},
  {{2, 2, "rightup"}, "MouseButton{display=1,x=2,y=2,button=2,pressed=false}"},
  {{3, 3, "wheeldown"}, "MouseWheel{display=1,x=3,y=3,down=true}"},
  {{3, 3, "wheelup"}, "MouseWheel{display=1,x=3,y=3,down=false}"},
}
for _, case in ipairs(mouse) do
  T.eq(events(function() robot.Mouse("k", table.unpack(case[1])) end), case[2], "mouse " .. (case[1][3] or "move"))
end

-- Files dropped on the widget, with their place.
T.eq(events(function() robot.Drop("k", 4, 5, {"/tmp/a.txt"}) end), "DropFile{x=4,y=5,/tmp/a.txt}", "a file drop")

-- Keys by raw code: special keys from the key table, letters, the space and modifiers alone.
local BASE = 0x80000000
local function key(code, pressed, modifiers)
  return string.format("Key{display=1,pressed=%s,key=%d,modifiers=%d}", tostring(pressed), code, modifiers or BASE)
end
local function char(c) return version >= 7 and string.format(" Character{display=1,char=%d}", c) or "" end
-- Every special key the display widget names, by raw code and key number (the space also types its character).
local special = {
  {65, 271}, {66, 272}, {68, 274}, {67, 273}, {69, 275}, {64, 276, char(32)}, {70, 277}, {76, 256}, {77, 257},
  {78, 258}, {79, 259}, {95, 260}, {80, 261}, {81, 262}, {82, 263}, {83, 264}, {84, 265}, {85, 266}, {86, 267},
  {87, 268}, {88, 269}, {89, 270}, {71, 280}, {72, 283}, {73, 284}, {75, 278}, {108, 285}, {110, 286},
  {111, 279}, {112, 281}, {113, 282},
}
for _, row in ipairs(special) do
  T.eq(events(function() robot.RawKey("k", row[1]) end), key(row[2], true) .. (row[3] or ""), "raw key " .. row[1])
end
-- Keys that type nothing, or only what the table does not name: key code 0 from version 6.
local nothing = {{0x60, "shift alone"}, {0x63, "control alone"}, {0x66, "command alone"}}
for _, case in ipairs(nothing) do
  T.eq(events(function() robot.RawKey("k", case[1]) end), version >= 6 and key(0, true) or "", case[2])
end
T.eq(events(function() robot.RawKey("k", 0x20, 1, "control") end),
     version >= 6 and key(0, true, BASE | 0x00400000) or "", "control-a types a control code")
local typed = {
  {{0x40}, key(276, true) .. char(32), "space"},
  {{0x40, 0}, key(276, false), "space released"},
  {{0x20}, key(97, true) .. char(97), "a"},
  {{0x20, 1, "lshift"}, key(65, true, BASE | 0x00010000) .. char(65), "shift-a"},
  {{0x20, 0, "rshift"}, key(65, false, BASE | 0x00020000), "shift-a released"},
  {{0x01, 1, "lalt ralt"}, key(49, true, BASE | 0x000C0000) .. char(49), "alt-1"},
  {{0x3A, 1, "lcommand rcommand"}, key(47, true, BASE | 0x00300000) .. char(47), "command-/"},
}
for _, case in ipairs(typed) do
  T.eq(events(function() robot.RawKey("k", table.unpack(case[1])) end), case[2], case[3])
end
-- Keys for the window reach the widget the person clicked.
events(function()
  robot.Mouse("k", 1, 1, "leftdown")
  robot.Mouse("k", 1, 1, "leftup")
end)
T.eq(events(function() robot.RawKey({window = "win"}, 0x44) end), key(274, true), "return for the window")
T.eq(#robot.InputLog(), 0, "no input was dropped: " .. table.concat(robot.InputLog(), "; "))
tiko.FreeApp()
CheckEvents()
