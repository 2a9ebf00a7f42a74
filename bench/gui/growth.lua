-- The growth of a cost from 1x to 10x its size, measured so that a change in
-- the machine's load falls on both sizes alike. After one untimed run of each
-- size, every round times the 10x size once and then the 1x size ten times
-- (as many items in all), back to back; the round's ratio is the 10x time over
-- the median of its ten 1x times. The answer is the median over the rounds of
-- the 1x time, the 10x time and the ratio, for each phase a run times.
--   local growth = dofile(here .. "/growth.lua")
--   local one, ten, ratio = growth(run, rounds)
-- run(scale) runs the work at scale 1 or 10 and answers the seconds of each
-- of its phases; one, ten and ratio hold a figure per phase. Runs time
-- themselves with os.clock(), the processor time of this process: on a
-- machine shared with other work, a run of 10x lasts several of the
-- scheduler's time slices and the wall clock would add the others' turns to
-- it, while most runs of 1x fit in one slice (the 10x figure came out twice
-- as large as the work it measured).
local function median(t)
  table.sort(t)
  return t[(#t + 1) // 2]
end

return function(run, rounds)
  run(1)
  run(10)
  local ones, tens, ratios = {}, {}, {}
  for r = 1, rounds do
    local ten = table.pack(run(10))
    local short = {}
    for k = 1, 10 do
      local t = table.pack(run(1))
      for p = 1, t.n do
        short[p] = short[p] or {}
        short[p][k] = t[p]
      end
    end
    for p = 1, ten.n do
      local one = median(short[p])
      ones[p], tens[p], ratios[p] = ones[p] or {}, tens[p] or {}, ratios[p] or {}
      ones[p][r], tens[p][r], ratios[p][r] = one, ten[p], ten[p] / one
    end
  end
  local one, ten, ratio = {}, {}, {}
  for p = 1, #ones do one[p], ten[p], ratio[p] = median(ones[p]), median(tens[p]), median(ratios[p]) end
  return one, ten, ratio
end
