-- Lists taller than the screen: a choice of 300 entries and a menu of the
-- menu bar with 200 items open at most as tall as the screen and scroll. The
-- keys (End and Up; Home and the page keys) light a row far down and bring it
-- into view, where Return picks it; the wheel scrolls a far row into view,
-- where a click picks it; the pointer on the scroll arrows scrolls a row. The
-- choice opens again with its entry in view.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local function rows(n, format)
  local t = {}
  for i = 1, n do t[i] = string.format(format, i, i) end
  return table.concat(t)
end

local took = T.eventLog(function(msg)
  return msg.id == "long" and "long:" .. tostring(msg.triggervalue) or msg.id
end)

tiko.CreateApp([[
<application>
  <menubar id="bar"><menu title="Long">]] .. rows(200, '<item id="m%d">Item %d</item>') .. [[</menu></menubar>
  <window id="main" title="Long lists" menubar="bar" width="300">
    <vgroup><choice id="long" notify="Active">]] .. rows(300, '<item>Entry %d</item>') .. [[</choice></vgroup>
  </window>
</application>]])
T.settle()

local screenHeight = 768 -- the robot's screen
local wl, wt = robot.Box("main")
local _, _, cw, ch = robot.Box("long")

local cases = {
  {what = "the choice", count = 300, far = 250, picked = "long:249", reopens = true,
   open = function()
     robot.Mouse("long", cw // 2, ch // 2, "leftdown")
     robot.Mouse("long", cw // 2, ch // 2, "leftup")
   end},
  {what = "the bar's menu", count = 200, far = 150, picked = "m150",
   open = function() robot.OpenMenu({window = "main"}, "Long") end},
}

-- Opens the case's list: its box on the screen, checked to fit there.
local function open(case, how)
  robot.CloseMenu()
  T.drain()
  case.open()
  T.drain()
  local shown, l, t, w, h = robot.Overlay("menu")
  T.eq(shown, 1, case.what .. " opens (" .. how .. ")")
  T.ok(t >= 0 and h > 0 and t + h <= screenHeight, case.what .. " fits on the screen: " .. t .. " + " .. h)
  return l, t, w, h
end

-- Whether row `i` (from 1) of the open list is in view: its box, or nil.
local function inView(i)
  local _, l, t, w, h = robot.Overlay("menu", i)
  if w > 0 and h > 0 and t >= 0 and t + h <= screenHeight then return l, t, w, h end
end

local function keys(list)
  for _, k in ipairs(list) do robot.Key("main", k) end
  T.drain()
end

local function point(x, y, what) robot.Mouse("main", x - wl, y - wt, what) end

for _, case in ipairs(cases) do
  -- Keys: End lights the last row and Up goes back to the far one, in view; Return picks it.
  open(case, "keys")
  T.ok(not inView(case.far), case.what .. ": row " .. case.far .. " is out of view at first")
  local ups = {"end"}
  for _ = case.far + 1, case.count do ups[#ups + 1] = "up" end
  keys(ups)
  T.ok(inView(case.far) ~= nil, case.what .. ": row " .. case.far .. " in view after End and Up")
  keys{"return"}
  T.eq(took(), case.picked, case.what .. ": Return picks the row lit by End and Up")

  -- Home lights the first row; Page Down moves a page of rows (those in view
  -- less one), twice, and Page Up one back.
  open(case, "page keys")
  keys{"home"}
  local page = -1
  for i = 1, case.count do if inView(i) then page = page + 1 end end
  keys{"pagedown", "pagedown", "pageup"}
  T.ok(inView(1 + page) ~= nil, case.what .. ": the row a page down is in view")
  keys{"return"}
  local pagePick = case.what == "the choice" and "long:" .. page or "m" .. (1 + page)
  T.eq(took(), pagePick, case.what .. ": Home, Page Down twice and Page Up light the row a page down")

  -- The wheel over the list scrolls the far row into view; a click picks it.
  local l, t, w, h = open(case, "wheel")
  for _ = 1, case.count do
    if inView(case.far) then break end
    point(l + w // 2, t + h // 2, "wheeldown")
    T.drain()
  end
  local _, farTop = inView(case.far)
  T.ok(farTop ~= nil, case.what .. ": the wheel scrolls row " .. case.far .. " into view")
  -- The pointer on the bottom arrow scrolls a row on, on the top one a row back.
  local _, _, _, rowHeight = inView(case.far)
  point(l + w // 2, t + h - 10, "move")
  T.drain()
  T.eq(select(2, inView(case.far)), farTop - rowHeight, case.what .. ": the bottom arrow scrolls down a row")
  point(l + w // 2, t + 10, "move")
  T.drain()
  T.eq(select(2, inView(case.far)), farTop, case.what .. ": the top arrow scrolls up a row")
  local rl, rt, rw, rh = inView(case.far)
  point(rl + rw // 2, rt + rh // 2, "move")
  point(rl + rw // 2, rt + rh // 2, "leftdown")
  point(rl + rw // 2, rt + rh // 2, "leftup")
  T.eq(took(), case.picked, case.what .. ": a click picks the row the wheel brought into view")

  if case.reopens then
    open(case, "again")
    T.ok(inView(case.far) ~= nil, case.what .. ": opens again with its entry " .. case.far .. " in view")
    T.eq(tiko.Get("long", "Active"), case.far - 1, case.what .. ": the entry picked is active")
  end
end
robot.CloseMenu()
T.drain()
tiko.FreeApp()
