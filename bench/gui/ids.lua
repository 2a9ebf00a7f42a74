-- Objects with ids added to a running application: tiko.CreateObject of N
-- detached buttons, each with an id of its own, then as many tiko.HaveObject
-- look-ups of those ids, then tiko.FreeObject of each one by one, at N and at
-- 10 × N, in rounds that time both sizes back to back (growth.lua: medians
-- over ROUNDS rounds of processor time). Adding, finding and freeing an object take constant
-- time, so the times grow about tenfold (target: a ratio of at most 12).
-- The same run does the same with the host's own hash table as the baseline:
-- a Lua table keyed by the same ids, each holding a small record that a find
-- reads, filled, searched and emptied in the same order. A look-up that reads
-- the entry it finds costs more per call once the entries outgrow the
-- processor's caches, whatever the table; the last column is the plugin's
-- growth over the baseline's (at most 1 when the plugin adds none of its own).
--   kestrune ids.lua [N] [ROUNDS]
Require("ferrolin")
local n = tonumber(arg[1]) or 10000
local rounds = tonumber(arg[2]) or 5
local here = arg[0]:match("^(.*)/") or "."
local growth = dofile(here .. "/growth.lua")

-- The script's texts are made once, before any clock starts: making 100,000
-- new strings costs the script engine itself more than tenfold, which is not
-- what is measured here. Both sizes use the first of the same texts.
local descriptions, ids = {}, {}
for i = 1, 10 * n do
  descriptions[i] = string.format('<button id="b%d">b</button>', i)
  ids[i] = "B" .. i
end

local function run(scale)
  local count = scale * n
  tiko.CreateApp('<application><window id="w" open="false"><vgroup><text>t</text></vgroup></window></application>')
  local t0 = os.clock()
  for i = 1, count do tiko.CreateObject(descriptions[i], "w") end
  local add = os.clock() - t0
  t0 = os.clock()
  local found = 0
  for i = 1, count do found = found + tiko.HaveObject(ids[i]) end
  local find = os.clock() - t0
  assert(found == count, "every id is found")
  t0 = os.clock()
  for i = 1, count do tiko.FreeObject(ids[i]) end
  local free = os.clock() - t0
  assert(tiko.HaveObject(ids[1]) == 0, "the objects are gone")
  tiko.FreeApp()
  -- The baseline.
  collectgarbage()
  local index = {}
  t0 = os.clock()
  for i = 1, count do index[ids[i]] = {id = ids[i], class = "button", text = "b", owner = false, window = "w"} end
  local tableAdd = os.clock() - t0
  t0 = os.clock()
  local read = 0
  for i = 1, count do
    local record = index[ids[i]]
    if record and record.id then read = read + 1 end
  end
  local tableFind = os.clock() - t0
  assert(read == count, "every id is in the table")
  t0 = os.clock()
  for i = 1, count do index[ids[i]] = nil end
  local tableRemove = os.clock() - t0
  assert(next(index) == nil, "the table is empty")
  return add, find, free, tableAdd, tableFind, tableRemove
end

local one, ten, ratio = growth(run, rounds)
print(string.format("%-34s %9s %9s %7s %12s %9s", "objects with ids", "1x s", "10x s", "ratio", "host table", "over it"))
for k, what in ipairs({"CreateObject", "HaveObject", "FreeObject"}) do
  print(string.format("%-34s %9.4f %9.4f %7.2f %12.2f %9.2f", what .. ", " .. n .. " and " .. 10 * n, one[k], ten[k],
                      ratio[k], ratio[k + 3], ratio[k] / ratio[k + 3]))
end
