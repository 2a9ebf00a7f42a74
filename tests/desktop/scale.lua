-- The desktop's scale: a window is twice as large on the desktop with
-- Xft.dpi 192 in the X resource database (what xrdb -merge puts on the root
-- window) and with KESTRUNE_SCALE=2, the setting winning over Xft.dpi; the
-- desktop shows the layer's picture pixel for pixel, and its text is drawn
-- at the larger size (crisp), not blown up. Each case runs scale_window.lua
-- in a process of its own (the scale is decided once).
local T = dofile(os.getenv("KS_TESTLIB"))
local data = os.getenv("KS_TEST_DATA")
local host = os.getenv("KS_HOST")

local function setDpi(dpi)
  if dpi then
    return os.execute(string.format("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:\t%d\n'", dpi))
  end
  return os.execute("xprop -root -remove RESOURCE_MANAGER")
end

local function run(name, setting, dpi)
  T.eq(setDpi(dpi), true, name .. ": the resource database is set")
  local base = data .. "/scale_desktop_" .. name
  local p = assert(io.popen(string.format("%s %s scale_window.lua %s 2>&1", setting, host, base)))
  local out = p:read("a")
  T.ok(p:close(), name .. ": the window script ran: " .. out)
  local r = {}
  r.width, r.height = out:match("size (%d+) (%d+)")
  r.differing, r.allowed = out:match("shows (%d+) (%d+)")
  r.mixed, r.blocks = out:match("blocks (%d+) (%d+)")
  for k, v in pairs(r) do r[k] = tonumber(v) end
  print(string.format("%s: %s x %s on the desktop, %s pixels differ from the layer's (%s allowed), %s of %s blocks mixed",
                      name, r.width, r.height, r.differing, r.allowed, r.mixed, r.blocks))
  T.ok(r.differing and r.differing <= r.allowed, name .. ": the desktop shows the layer's picture: " .. out)
  return r
end

local one = run("plain", "env -u KESTRUNE_SCALE", nil)
local cases = {
  {"dpi192", "env -u KESTRUNE_SCALE", 192, 2},
  {"setting2", "KESTRUNE_SCALE=2", nil, 2},
  {"setting_wins", "KESTRUNE_SCALE=1", 192, 1},
}
for _, case in ipairs(cases) do
  local name, scale = case[1], case[4]
  local r = run(name, case[2], case[3])
  for _, side in ipairs({"width", "height"}) do
    local want = one[side] * scale
    T.ok(math.abs(r[side] - want) <= 0.06 * want,
         string.format("%s: %s %d on the desktop, about %d", name, side, r[side], math.floor(want + 0.5)))
  end
  if scale == 2 then
    T.ok(r.mixed > r.blocks // 10, string.format("%s: %d of %d blocks over the text hold more than one colour", name,
                                                 r.mixed, r.blocks))
  end
end
setDpi(nil)
