-- The look's scale (KESTRUNE_SCALE): the same window at scales 1, 2 and 1.5
-- is as many times as large, and at 2 its text is drawn at the larger size
-- (crisp), not blown up from the smaller picture: many 2 x 2 pixel blocks
-- over a label's text hold more than one colour. Each scale is a process of
-- its own (the scale is decided once); without the setting, headless runs
-- keep scale 1.
local T = dofile(os.getenv("KS_TESTLIB"))
local data = os.getenv("KS_TEST_DATA")
local host = os.getenv("KS_HOST")

-- Runs the window script at a scale (nil: the setting unset); its size and block counts.
local function run(scale)
  local png = string.format("%s/scale_%s.png", data, scale or "unset")
  local setting = scale and ("KESTRUNE_SCALE=" .. scale) or "env -u KESTRUNE_SCALE"
  local p = assert(io.popen(string.format("%s %s scale_window.lua %s 2>&1", setting, host, png)))
  local out = p:read("a")
  local ok = p:close()
  T.ok(ok, "the window script ran at scale " .. tostring(scale) .. ": " .. out)
  local w, h = out:match("size (%d+) (%d+)")
  local mixed, blocks = out:match("blocks (%d+) (%d+)")
  print(string.format("scale %s: %s x %s, %s of %s blocks mixed, %s", tostring(scale), w, h, mixed, blocks, png))
  return {width = tonumber(w), height = tonumber(h), mixed = tonumber(mixed), blocks = tonumber(blocks)}
end

local one, unset = run("1"), run(nil)
T.eq(unset.width, one.width, "headless without the setting: scale 1 (width)")
T.eq(unset.height, one.height, "headless without the setting: scale 1 (height)")
for _, scale in ipairs({2, 1.5}) do
  local r = run(tostring(scale))
  for _, side in ipairs({"width", "height"}) do
    local want = one[side] * scale
    T.ok(math.abs(r[side] - want) <= 0.06 * want,
         string.format("scale %s: %s %d, about %d", scale, side, r[side], math.floor(want + 0.5)))
  end
end
local two = run("2")
T.ok(two.mixed > two.blocks // 10,
     string.format("scale 2: %d of %d blocks over the text hold more than one colour", two.mixed, two.blocks))
