-- A Treeview of 10,000 folders against one of 100 (three levels, every
-- folder holding a leaf): opening every folder (Open Root, which also draws
-- the rows in view) and closing them again, and drawing the whole window with
-- every folder open (laid out and drawn anew), medians of 9 runs. Opening
-- visits every folder and lists the rows anew, so it grows with the tree (at
-- most a hundredfold: at 100 folders the call's fixed cost weighs most); a
-- draw paints only the rows in view, so it costs about the same at both
-- sizes (target: a ratio of at most 2).
--   kestrune --headless tree.lua [N]
Require("ferrolin")
Require("robot")
local n = tonumber(arg[1]) or 10000
local kRows, kDrawn, kRelayout = 0xFA000906, 0xFA00090A, 0xFA000103

-- The description of a tree of `count` folders (a multiple of 100): a
-- hundredth of them at the top, nine in each of those, ten in each of these.
local function description(count)
  local parts, made = {}, 0
  local top = math.max(1, count // 100)
  local middle, bottom = 9, 10
  local function node()
    made = made + 1
    parts[#parts + 1] = string.format('<node id="n%d" name="Folder %d">', made, made)
  end
  for t = 1, top do
    node()
    for m = 1, middle do
      node()
      for b = 1, bottom do
        node()
        parts[#parts + 1] = string.format('<leaf><item>file %d-%d-%d</item><item>%d</item></leaf></node>', t, m, b, b)
      end
      parts[#parts + 1] = "</node>"
    end
    parts[#parts + 1] = "</node>"
  end
  return string.format([[
<application>
  <window id="main" title="Tree bench" width="400" height="300">
    <vgroup><treeview id="tree"><column title="Name"/><column title="Size"/>%s</treeview></vgroup>
  </window>
</application>]], table.concat(parts)), made
end

local function median(t)
  table.sort(t)
  return t[(#t + 1) // 2]
end

local function measure(count)
  local xml, made = description(count)
  tiko.CreateApp(xml)
  local tree, window = robot.Object("tree"), robot.Object("main")
  local open, draw = {}, {}
  for r = 1, 9 do
    local t0 = Clock()
    tiko.DoMethod("tree", "Open", "Root")
    open[r] = Clock() - t0
    t0 = Clock()
    robot.Method(window, kRelayout, -1, -1)
    draw[r] = Clock() - t0
    if r < 9 then tiko.DoMethod("tree", "Close", "Root") end
  end
  local rows, drawn = robot.Get(tree, kRows), robot.Get(tree, kDrawn)
  tiko.FreeApp()
  return made, median(open), median(draw), rows, drawn
end

local small = {measure(n // 100)}
local large = {measure(n)}
print(string.format("%-40s %12s %12s %7s", "treeview (seconds)", small[1] .. " folders", large[1] .. " folders",
  "ratio"))
print(string.format("%-40s %12.5f %12.5f %7.1f", "Open Root (every folder)", small[2], large[2], large[2] / small[2]))
print(string.format("%-40s %12.5f %12.5f %7.2f", "draw the window, everything open", small[3], large[3],
  large[3] / small[3]))
print(string.format("rows that show: %d and %d; rows the last draw painted: %d and %d", small[4], large[4], small[5],
  large[5]))
