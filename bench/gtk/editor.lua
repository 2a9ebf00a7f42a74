-- The text editor on a shown window: about 1.03 MB of styled text set and
-- its first frame; CHARS characters typed in the middle, each drawn (CPU of
-- this process and of the X server); STEPS PageDown steps, each drawn (the
-- same CPU); the resident size. compare.sh runs it beside the GTK peer's
-- GtkTextView with the same text and tags.
--   kestrune editor.lua [CHARS] [STEPS]
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local M = dofile(here .. "measure.lua")
local chars, steps = tonumber(arg[1]) or 200, tonumber(arg[2]) or 50
local lines = 13000 -- about 1.03 MB with the style codes

-- Every line a bold word, an italic one, a red one and plain text, as the peer tags them.
local parts = {}
for i = 1, lines do
  parts[i] = string.format("Line %d: \27bbold\27n words, \27iitalic\27n, \27P[c02020]red\27P[000000] and plain text.", i)
end
local text = table.concat(parts, "\n")
-- The middle line's start: the cursor counts the text's characters, not the style codes.
local middle = #table.concat(parts, "\n", 1, lines // 2):gsub("\27P%[%x+%]", ""):gsub("\27%a", "")
-- The peer keeps no copy of the text beside its view's: neither does this script once the editor has it (the
-- strings dropped and collected outside every measured span, as the peer's C strings are freed as it goes).
parts = nil
collectgarbage()

M.show([[<application><window id="w" title="Editor" width="600" height="400"><vgroup>
  <texteditor id="ed" styled="true"/></vgroup></window></application>]], "w")
local t0 = Clock()
tiko.Set("ed", "Text", text)
M.frame()
M.report("load_ms", (Clock() - t0) * 1000)
local bytes = #text
text = nil
M.report("bytes", bytes)

-- Typing in the middle of the text.
tiko.Set("ed", "CursorPos", middle)
M.frame()
M.report("type_cpu_ms", M.cpuPerStep(chars, function() robot.Type({name = "ed"}, "x") end))
assert(#tiko.Get("ed", "Text") == bytes + chars, "every character typed went into the text")
collectgarbage()

-- Paging down from the middle.
local cursor = tiko.Get("ed", "CursorPos")
M.report("scroll_cpu_ms", M.cpuPerStep(steps, function() robot.Key({name = "ed"}, "pagedown") end))
assert(tiko.Get("ed", "CursorPos") > cursor, "PageDown moved the cursor")
M.report("rss_mb", M.rssMb())
tiko.FreeApp()
