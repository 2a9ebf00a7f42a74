-- A Listview of 20,000 rows of three cells gives its memory back on Clear
-- and when its application goes: the heap in use returns to where it stood.
-- The first round leaves the caches it grew (texts, the layer's arrays); the
-- next must take nothing more.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local rows = 20000
local names = {}
for i = 1, rows do names[i] = string.format("file%06d", i) end

local function app()
  tiko.CreateApp([[<application>
  <window id="w" title="Clear" width="300" height="200"><vgroup>
    <listview id="list"><column title="Name"/><column title="Size"/><column title="Kind"/></listview>
  </vgroup></window>
</application>]])
  robot.Pump()
end

local function fill()
  tiko.Set("list", "Quiet", 1)
  for i = 1, rows do tiko.DoMethod("list", "Insert", "Bottom", names[i], tostring(i), "text") end
  tiko.Set("list", "Quiet", 0)
  T.eq(tiko.Get("list", "Entries"), rows, "the rows are in")
end

app()
fill()
tiko.DoMethod("list", "Clear")
collectgarbage()
local heap = HeapInUse()
fill()
local held = HeapInUse() - heap
T.ok(held > rows * 32, "the rows take room: " .. held .. " bytes")
tiko.DoMethod("list", "Clear")
collectgarbage()
T.eq(tiko.Get("list", "Entries"), 0, "cleared")
T.ok(HeapInUse() - heap < 16 << 10, "Clear gave it back: " .. HeapInUse() - heap .. " bytes over the start")
fill()
tiko.FreeApp()
collectgarbage()
T.ok(HeapInUse() - heap < 16 << 10, "FreeApp gave it back: " .. HeapInUse() - heap .. " bytes over the start")
