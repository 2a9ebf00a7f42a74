-- The Scrollcanvas through the host's loop and the robot: the Paint fields
-- while scrolling by the Scroll method, the bars and the wheel; the bars
-- that show only while there is something to scroll; a new brush of the new
-- size when the window is resized; the untouched brush without a handler;
-- the brush still shown after a failing callback; bars in the window border.
-- Argument: the folder the screenshots go to.
local T = dofile(os.getenv("KS_TESTLIB"))
local folder = assert((...), "the screenshot folder")
os.execute("mkdir -p '" .. folder .. "'")

Require("robot")
Require("ferrolin")

local BAR = 14 -- a scroll bar's thickness at scale 1
local BACKGROUND = 0x2040A0

-- Every Paint event, with its brush drawn: a background and a 40 x 40 red
-- square at (100, 80) of the virtual area, so the pixels show the position.
local paints = {}
local fail = false
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute ~= "Paint" then return end
  paints[#paints + 1] = msg
  SelectBrush(msg.brush)
  Clear(BACKGROUND)
  -- A grid every 100 virtual pixels, each crossing labelled with its place.
  for gx = (msg.scrollx // 100) * 100, msg.scrollx + msg.viewwidth, 100 do
    Line(gx - msg.scrollx, 0, gx - msg.scrollx, msg.viewheight, 0x6080D0)
    for gy = (msg.scrolly // 100) * 100, msg.scrolly + msg.viewheight, 100 do
      Line(0, gy - msg.scrolly, msg.viewwidth, gy - msg.scrolly, 0x6080D0)
      DrawText(gx - msg.scrollx + 6, gy - msg.scrolly + 6, gx .. "," .. gy, 0xFFFFFF)
    end
  end
  FillRect(100 - msg.scrollx, 80 - msg.scrolly, 40, 40, 0xFF0000)
  if fail then error("the painter broke") end
end}

local settle = T.settle

local function last() return paints[#paints] end

local function fields(msg)
  return string.format("view %dx%d at %d,%d size %dx%d virtual %dx%d scrolled %d,%d", msg.viewwidth, msg.viewheight,
                       msg.x, msg.y, msg.width, msg.height, msg.virtwidth, msg.virtheight, msg.scrollx, msg.scrolly)
end

local function app(attributes, width, height)
  paints = {}
  tiko.CreateApp(string.format([[<application><window id="win" title="Canvas" width="%d" height="%d">
    <vgroup><scrollcanvas id="sc" %s/></vgroup></window></application>]], width or 220, height or 160, attributes))
  settle()
end

-- A pixel of the window at a place of the canvas (the canvas's top left is the group's).
local function canvasPixel(x, y)
  local l, t = robot.Box("sc")
  return robot.Pixel("win", l + x, t + y)
end

-- ------------------------------------------------------------- Paint fields
app('virtwidth="1000" virtheight="800" stepsize="5" notify="paint"')
local l, t, w, h = robot.Box("sc")
T.ok(#paints >= 1, "opening the window painted the canvas")
T.eq(fields(last()), string.format("view %dx%d at 0,0 size %dx%d virtual 1000x800 scrolled 0,0", w - BAR, h - BAR,
                                   w - BAR, h - BAR), "the first Paint")
T.eq(last().id, "sc", "the event names the canvas")
local view = {w = w - BAR, h = h - BAR}
T.eq(canvasPixel(110, 90), 0xFF0000, "the square at its virtual place")
T.eq(canvasPixel(50, 50), BACKGROUND, "the brush fills the canvas")
-- The script asks for a repaint: Paint runs again, at the same place.
local before = #paints
tiko.DoMethod("sc", "Redraw")
settle()
T.eq(#paints, before + 1, "Redraw runs Paint")
T.eq(fields(last()), fields(paints[before]), "Redraw paints the same view")

-- Scrolling by method, by the bars and by the wheel: each case the fields after it.
local cases = {
  {"Scroll", function() tiko.DoMethod("sc", "Scroll", 90, 70) end, 90, 70},
  {"Scroll past the end stops at the last position", function() tiko.DoMethod("sc", "Scroll", 5000, 5000) end,
   1000 - view.w, 800 - view.h},
  {"Scroll back home", function() tiko.DoMethod("sc", "Scroll", 0, 0) end, 0, 0},
  {"the wheel over the canvas scrolls three steps", function() robot.Mouse("sc", 20, 20, "wheeldown") end, 0, 15},
  {"a second notch", function() robot.Mouse("sc", 20, 20, "wheeldown") end, 0, 30},
  {"a click in the vertical bar's trough pages down", function()
     robot.Mouse("sc", w - BAR // 2, h - BAR - 4, "leftdown")
     robot.Mouse("sc", w - BAR // 2, h - BAR - 4, "leftup")
   end, 0, nil},
}
for _, case in ipairs(cases) do
  local name, action, x, y = table.unpack(case)
  action()
  settle()
  T.eq(last().scrollx, x, name .. ": scrollx")
  if y then
    T.eq(last().scrolly, y, name .. ": scrolly")
  else
    T.ok(last().scrolly > 30 + view.h // 2, name .. ": scrolly " .. last().scrolly .. " moved by a page")
  end
  T.eq(last().x .. "," .. last().y .. " " .. last().width .. "x" .. last().height,
       "0,0 " .. view.w .. "x" .. view.h, name .. ": the whole brush is drawn")
end
T.eq(tiko.Get("sc", "StepSize"), 5, "StepSize reads back")
tiko.Set("sc", "StepSize", 10)
robot.Mouse("sc", 20, 20, "wheelup")
settle()
local before = last().scrolly
robot.Mouse("sc", 20, 20, "wheeldown")
settle()
T.eq(last().scrolly - before, 30, "a new StepSize: a notch moves three of its steps")

-- The screenshot of the canvas scrolled to its middle.
tiko.DoMethod("sc", "Scroll", (1000 - view.w) // 2, (800 - view.h) // 2)
settle()
T.eq(last().scrollx .. "," .. last().scrolly, (1000 - view.w) // 2 .. "," .. (800 - view.h) // 2, "in the middle")
T.ok(robot.Screenshot(folder .. "/scrollcanvas-middle.png", "win") == 1, "screenshot written")
T.pictures(folder, {"scrollcanvas-middle.png"})

-- ---------------------------------------------------------- auto bars
-- A virtual area smaller than the view: no bars, the canvas takes the whole group.
app('virtwidth="50" virtheight="40" notify="paint"')
l, t, w, h = robot.Box("sc")
T.eq(last().viewwidth .. "x" .. last().viewheight, w .. "x" .. h, "both bars hidden: the view is the whole group")
T.eq(canvasPixel(w - 2, h - 2), BACKGROUND, "the canvas reaches the group's corner")
-- Wider than the view: the horizontal bar shows, the view loses its height.
tiko.Set("sc", "VirtWidth", 2000)
settle()
T.eq(tiko.Get("sc", "VirtWidth"), 2000, "VirtWidth reads back")
T.eq(last().viewwidth .. "x" .. last().viewheight, w .. "x" .. (h - BAR), "the horizontal bar shows")
T.eq(last().virtwidth, 2000, "the new total")
T.ok(canvasPixel(w // 2, h - BAR // 2) ~= BACKGROUND, "the bar is drawn below the canvas")
-- AutoBars false keeps both bars, whatever the sizes.
app('virtwidth="50" virtheight="40" autobars="false" notify="paint"')
l, t, w, h = robot.Box("sc")
T.eq(last().viewwidth .. "x" .. last().viewheight, (w - BAR) .. "x" .. (h - BAR), "AutoBars false: both bars stay")

-- --------------------------------------------------------------- resize
app('virtwidth="1000" virtheight="800" notify="paint"')
local firstView = last().viewwidth .. "x" .. last().viewheight
T.ok(robot.Resize("win", 320, 260), "the window grows")
settle()
T.ok(last().viewwidth .. "x" .. last().viewheight ~= firstView, "Paint tells the new size")
l, t, w, h = robot.Box("sc")
T.eq(last().viewwidth .. "x" .. last().viewheight, (w - BAR) .. "x" .. (h - BAR), "the view follows the window")
T.eq(table.pack(GetBrushSize(last().brush))[1] .. "x" .. table.pack(GetBrushSize(last().brush))[2],
     last().viewwidth .. "x" .. last().viewheight, "a new brush of the view's new size")

-- A failing callback: the error is reported, and what it drew before failing is shown.
robot.ClearRequests()
fail = true
tiko.DoMethod("sc", "Scroll", 60, 40)
settle()
fail = false
local requests = robot.Requests()
T.ok(#requests >= 1 and requests[1].body:find("the painter broke", 1, true), "the callback error was shown")
T.eq(canvasPixel(100 - 60 + 5, 80 - 40 + 5), 0xFF0000, "the brush was copied all the same")
robot.ClearRequests()

-- ------------------------------------------------------ without a handler
app('virtwidth="1000" virtheight="800"')
T.eq(#paints, 0, "no Paint without a handler")
T.eq(canvasPixel(10, 10), 0x000000, "the untouched brush shows (opaque black)")

-- ------------------------------------------------------ window border bars
local function windowBorders()
  local bl, bt, bw, bh = robot.Box("win")
  return bw, bh
end
app('virtwidth="1000" virtheight="800" usewinborder="true" notify="paint"')
l, t, w, h = robot.Box("sc")
T.eq(last().viewwidth .. "x" .. last().viewheight, w .. "x" .. h, "bars in the border take no room in the group")
local ww, wh = windowBorders()
-- The right border holds the vertical bar, the bottom border the horizontal one: their knobs are the fill colour.
local right = robot.Pixel("win", ww - 1 - BAR // 2 - 1, t + 4)
local bottom = robot.Pixel("win", l + 4, wh - 1 - BAR // 2 - 1)
T.ok(right ~= BACKGROUND and bottom ~= BACKGROUND, "both bars are drawn in the border")
local y0 = last().scrolly
robot.Mouse("win", ww - 1 - BAR // 2 - 1, wh - 3 * BAR, "leftdown")
robot.Mouse("win", ww - 1 - BAR // 2 - 1, wh - 3 * BAR, "leftup")
settle()
T.ok(last().scrolly > y0, "a click on the border bar's trough scrolls the canvas")
app('virtwidth="1000" virtheight="800" usewinborder="true" useleftborder="true" notify="paint"')
l, t, w, h = robot.Box("sc")
T.ok(l >= BAR, "the vertical bar stands in the left border, the group right of it")
tiko.FreeApp()

-- ---------------------------------------------------------- palette screens
-- On a screen of 8 bit planes the brushes of a canvas and of a painted group
-- reach the window through the palette drawing context.
local code, out = T.runHost([=[
  LoadPlugin("robot"); robot.Screen(800, 600, 8)
  Require("ferrolin")
  InstallEventHandler{Ferrolin = function(e) SelectBrush(e.brush) Clear(0xFF0000) end}
  tiko.CreateApp([[<application><window id="win" title="Palette"><vgroup>
    <scrollcanvas id="sc" virtwidth="50" virtheight="50" notify="Paint"/>
    <vgroup id="pg" notify="Paint"><label>On the picture</label></vgroup></vgroup></window></application>]])
  CheckEvents()
  for _, id in ipairs{"sc", "pg"} do
    local l, t = robot.Box(id)
    local shown = robot.Pixel("win", l + 2, t + 2)
    assert(shown == 0xFF0000, id .. string.format(" shows %06X", shown))
  end
  tiko.FreeApp()
]=])
T.eq(code, 0, "palette screen:\n" .. out)
