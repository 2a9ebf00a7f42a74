-- Times page brushes through the plugin, one rendering per request, so that the
-- benchmark can interleave them with its in-process renderings:
--   kestrune render.lua FILE
-- Reads lines from standard input: "1" makes a page brush from nothing (page load,
-- background, render, conversion) and frees it; "3" renders the kept brush again at
-- three times its size (scaling to the same size again still renders the page again,
-- from the original). Answers each with the seconds it took, on a line of its own.
local file = arg[1]
Require("sorvane")
pdf.OpenDocument(1, file)

local kept = pdf.GetBrush(1, 1, nil)
local w, h = GetBrushSize(kept)

for line in io.lines() do
  local t0, took
  if line == "1" then
    t0 = Clock()
    local b = pdf.GetBrush(1, 1, nil)
    took = Clock() - t0
    FreeBrush(b)
  elseif line == "3" then
    t0 = Clock()
    ScaleBrush(kept, 3 * w, 3 * h)
    took = Clock() - t0
  else
    error("unknown request: " .. line)
  end
  io.write(string.format("%.9f\n", took))
  io.flush()
end
FreeBrush(kept)
