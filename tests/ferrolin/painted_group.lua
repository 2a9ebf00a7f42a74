-- A group with a Paint handler puts the script's picture under its children:
-- every box the layer fills (the group's own, and each child's without a
-- background of its own) is painted by the script into the group's brush and
-- copied from there; the children draw over it. The Paint fields give the
-- box relative to the group's inner area and leave out the scroll fields.
-- Argument: the folder the screenshot goes to.
local T = dofile(os.getenv("KS_TESTLIB"))
local folder = assert((...), "the screenshot folder")
os.execute("mkdir -p '" .. folder .. "'")

Require("robot")
Require("ferrolin")

local LEFT, RIGHT = 0xF0C020, 0x208040 -- the picture: two halves

local paints = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute ~= "Paint" then return end
  paints[#paints + 1] = msg
  SelectBrush(msg.brush)
  Clear(RIGHT)
  FillRect(0, 0, msg.viewwidth // 2, msg.viewheight, LEFT)
end}

local settle = T.settle

tiko.CreateApp([[<application><window id="win" title="Painted" width="300" height="120">
  <vgroup id="pg" notify="paint" frame="true">
    <hgroup><button id="one">One</button><label id="lab">A label</label><button id="two">Two</button></hgroup>
    <vspace/>
  </vgroup></window></application>]])
settle()
T.ok(#paints >= 2, "the group and its children were back-filled through Paint")

-- The first fill is the group's own box: its place relative to the inner area
-- tells where the inner area is.
local gl, gt, gw, gh = robot.Box("pg")
local own = paints[1]
T.eq(own.id, "pg", "the event names the group")
T.eq(own.width .. "x" .. own.height, gw .. "x" .. gh, "the group's own box is filled first")
local il, it = gl - own.x, gt - own.y
T.ok(own.x <= 0 and own.y <= 0, "the box reaches out over the frame: x, y at or before the inner area")
T.ok(il + own.viewwidth <= gl + gw and it + own.viewheight <= gt + gh, "viewwidth, viewheight: the inner size")
T.eq(own.virtwidth, nil, "no virtual width for a group")
T.eq(own.scrollx, nil, "no scroll position for a group")

-- Each child without a background of its own is back-filled at its box,
-- given relative to the inner area.
local function fillOf(id)
  local l, t, w, h = robot.Box(id)
  for _, p in ipairs(paints) do
    if p.x == l - il and p.y == t - it and p.width == w and p.height == h then return p end
  end
end
for _, id in ipairs{"one", "lab", "two"} do
  local p = fillOf(id)
  T.ok(p, id .. " was back-filled at its box")
  T.eq(p.viewwidth .. "x" .. p.viewheight, own.viewwidth .. "x" .. own.viewheight, id .. ": the same brush size")
end

-- Pixels: the picture under everything, the children's drawing over it.
local function at(x, y) return robot.Pixel("win", x, y) end
T.eq(at(il + 2, gt + gh - 8), LEFT, "the group's inside shows the left half of the picture")
T.eq(at(il + own.viewwidth - 3, gt + gh - 8), RIGHT, "and the right half")
local ll, lt, lw, lh = robot.Box("lab")
T.eq(at(ll + lw - 1, lt + 1), (ll + lw - 1 - il < own.viewwidth // 2) and LEFT or RIGHT,
     "the label stands on the picture, not on a plain colour")
local bl, bt, bw, bh = robot.Box("one")
local frame = at(bl, bt)
T.ok(frame ~= LEFT and frame ~= RIGHT, "the button's frame is drawn over the picture")
T.eq(at(bl + 3, bt + bh // 2), LEFT, "the button's inside shows the picture")
local inked = 0
for x = bl + 3, bl + bw - 4 do
  local c = at(x, bt + bh // 2)
  if c ~= LEFT then inked = inked + 1 end
end
T.ok(inked > 0, "the button's text is drawn over the picture")

-- A press redraws the button: its box is back-filled again.
local count = #paints
robot.Mouse("one", 4, 4, "leftdown")
robot.Mouse("one", 4, 4, "leftup")
settle()
T.ok(#paints > count, "redrawing a child paints its box again")

-- A group without a handler keeps the plain background and paints nothing.
T.ok(robot.Screenshot(folder .. "/painted-group.png", "win") == 1, "screenshot written")
T.pictures(folder, {"painted-group.png"})
tiko.FreeApp()
paints = {}
tiko.CreateApp([[<application><window id="win" title="Plain"><vgroup id="pg" frame="true">
  <button id="one">One</button></vgroup></window></application>]])
settle()
T.eq(#paints, 0, "no Paint without a handler")
local pl, pt = robot.Box("pg")
T.ok(at(pl + 6, pt + 6) ~= LEFT and at(pl + 6, pt + 6) ~= RIGHT, "a plain group shows no picture")
tiko.FreeApp()
