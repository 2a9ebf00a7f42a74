-- CreateApp of a window of WIDGETS widgets and its first frame on the
-- desktop (the window placed and its pixels handed to the X server), then
-- FreeApp; prints the median milliseconds of REPS runs. run.sh runs it
-- beside the GTK 3 peer on a virtual X server.
--   kestrune first_frame.lua WIDGETS [REPS]
Require("ferrolin")
Require("robot")
local widgets = tonumber(arg[1]) or 100
local reps = tonumber(arg[2]) or 5

-- The same window as gui_bench's: rows of ten, five kinds of widget in turn.
local kinds = {'<button>Press %d</button>', '<text>Text %d</text>', '<slider max="100" level="%d"/>',
               '<textentry>entry %d</textentry>', '<checkbox>Check %d</checkbox>'}
local parts = {'<application><window id="w" title="Bench"><vgroup>'}
for i = 0, widgets - 1 do
  if i % 10 == 0 then parts[#parts + 1] = "<hgroup>" end
  parts[#parts + 1] = string.format(kinds[i % 5 + 1], i)
  if i % 10 == 9 or i == widgets - 1 then parts[#parts + 1] = "</hgroup>" end
end
parts[#parts + 1] = "</vgroup></window></application>"
local xml = table.concat(parts)

local samples = {}
for r = 1, reps do
  local t0 = Clock()
  tiko.CreateApp(xml)
  -- The presenter places the window and uploads its first frame when the host pumps events.
  repeat CheckEvents() until robot.Desktop("w") ~= 0
  samples[r] = (Clock() - t0) * 1000
  tiko.FreeApp()
  CheckEvents()
end
table.sort(samples)
print(string.format("%.3f", samples[(#samples + 1) // 2]))
