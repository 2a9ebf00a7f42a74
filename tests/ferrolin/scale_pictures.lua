-- Pictures follow the window scale (KESTRUNE_SCALE), smoothly: an image
-- widget and a toolbar icon made from a brush of red and blue columns one
-- pixel wide are drawn 1.5 times as large at scale 1.5, and resampled (red
-- and blue mixed into purple), not blown up pixel by pixel, which would keep
-- only pure red and blue. At scale 1 they are drawn as they are. Each scale
-- is a process of its own (the scale is decided once).
local T = dofile(os.getenv("KS_TESTLIB"))

local window = [[
Require("ferrolin")
Require("robot")
local brush = 3
CreateBrush(brush, 8, 8, 0xFFFF0000)
SelectBrush(brush)
for x = 1, 7, 2 do FillRect(x, 0, 1, 8, 0x0000FF) end
tiko.CreateApp(string.format([=[
<application>
  <window id="main" title="Pictures">
    <vgroup>
      <toolbar id="tools"><button id="go" icon="%d">Go</button></toolbar>
      <hgroup><image id="picture" brush="%d"/><hspace/></hgroup>
    </vgroup>
  </window>
</application>]=], brush, brush))
-- Pixels in a widget's box that mix red and blue, and those that are pure red or blue.
local function count(widget)
  local l, t, w, h = robot.Box(widget)
  local mixed, pure = 0, 0
  for y = t, t + h - 1 do
    for x = l, l + w - 1 do
      local p = robot.Pixel("main", x, y)
      local r, g, b = p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF
      if g < 0x30 and r > 0x30 and b > 0x30 then mixed = mixed + 1 end
      if g < 0x30 and ((r > 0xE0 and b < 0x20) or (b > 0xE0 and r < 0x20)) then pure = pure + 1 end
    end
  end
  return mixed, pure
end
local _, _, w, h = robot.Box("picture")
print(string.format("picture %d %d %d %d", w, h, count("picture")))
print(string.format("icon %d %d", count("tools")))
tiko.FreeApp()
FreeBrush(brush)
]]

local function run(scale)
  local code, out = T.runHost(window, nil, "KESTRUNE_SCALE=" .. scale)
  T.eq(code, 0, "the window ran at scale " .. scale .. ": " .. out)
  local r = {}
  r.width, r.height, r.mixed, r.pure = out:match("picture (%d+) (%d+) (%d+) (%d+)")
  r.iconMixed, r.iconPure = out:match("icon (%d+) (%d+)")
  for k, v in pairs(r) do r[k] = tonumber(v) end
  return r
end

local one, more = run("1"), run("1.5")
T.eq(string.format("%d %d %d", one.width, one.height, one.mixed), "8 8 0", "scale 1: the picture as it is")
T.ok(one.iconPure > 0 and one.iconMixed == 0, "scale 1: the icon as it is")
T.eq(more.width .. " " .. more.height, "12 12", "scale 1.5: the picture 1.5 times as large")
T.ok(more.mixed > more.pure, string.format("scale 1.5: the picture resampled (%d mixed, %d pure)", more.mixed, more.pure))
T.ok(more.iconMixed > more.iconPure,
     string.format("scale 1.5: the icon resampled (%d mixed, %d pure)", more.iconMixed, more.iconPure))
