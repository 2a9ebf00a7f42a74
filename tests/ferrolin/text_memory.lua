-- Texts drawn once and replaced hold no memory: a label and a window title
-- set to ever new texts, each drawn, keep the layer's heap flat (the layer
-- keeps the picture of a text while a place shows it, not one per text ever
-- drawn), and the same texts again draw the same pixels.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

tiko.CreateApp([[<application><window id="w" title="Texts" width="640" height="120"><vgroup>
  <text id="label">start</text>
</vgroup></window></application>]])
T.settle()
local function show(i)
  tiko.Set("label", "Text", "A label's text, number " .. i .. ", as a status line would change")
  tiko.Set("w", "Title", "The window's title number " .. i)
  T.settle()
  assert(robot.Screenshot(os.getenv("KS_TEST_DATA") .. "/text_memory.png", "w") == 1)
end
for i = 1, 10 do show(i) end
local _, _, lw, lh = robot.Box("label")
local before = HeapInUse()
for i = 11, 40 do show(i) end
collectgarbage()
local growth = HeapInUse() - before
-- One picture of the label alone is lw * lh * 4 bytes; thirty of them kept would be far more than this.
T.ok(before > 0 and growth < 4 * lw * lh * 4, string.format("30 texts drawn grew the heap by %d bytes (a label's picture: %d)",
                                                            growth, lw * lh * 4))
-- The picture given up is drawn again when its text comes back.
local x, y = robot.Box("label")
show(40)
local pixels = {}
for dx = 0, lw - 1, 7 do pixels[#pixels + 1] = robot.Pixel("w", x + dx, y + lh // 2) end
show(12)
show(40)
local again = {}
for dx = 0, lw - 1, 7 do again[#again + 1] = robot.Pixel("w", x + dx, y + lh // 2) end
T.eq(table.concat(again, ","), table.concat(pixels, ","), "a text drawn again looks the same")
tiko.FreeApp()
