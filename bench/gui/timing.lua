-- Timing for the GUI benchmark scripts: the median over `reps` runs of the
-- time one call of a loop of `calls` takes.
--   local timer = dofile(dir .. "/timing.lua")(calls, reps); local seconds = timer(function() ... end)
return function(calls, reps)
  return function(f)
    local samples = {}
    for _ = 1, reps do
      local t0 = Clock()
      f()
      samples[#samples + 1] = (Clock() - t0) / calls
    end
    table.sort(samples)
    return samples[(#samples + 1) // 2]
  end
end
