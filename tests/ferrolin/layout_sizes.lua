-- Sizes that come from what a widget is, never from what it holds or was
-- last given: a long path in a field or the status bar leaves the window's
-- least width alone, and a canvas beside a tree gets the same width each
-- time the window has the same width, whatever sizes came between.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("robot")
Require("ferrolin")

local settle = T.settle
local PATH = "/" .. string.rep("documents/", 29) .. "notes.pdf" -- 300 characters
assert(#PATH == 300)

local function width(id)
  local _, _, w = robot.Box(id)
  return w
end

-- The narrowest the window can be: a resize far below it is raised to it.
local function narrowest(window)
  robot.Resize(window, 10, 200)
  settle()
  return width(window)
end

-- ---------------------------------------------- a long path, no wider window
-- Each case: the widget in a row with a label, and how the path gets into it
-- (the viewer shows the path in its file field and, when it cannot open the
-- file, in its status bar).
local cases = {
  {"popfile", '<popfile id="field" title="Open"/>', function() tiko.Set("field", "File", PATH) end},
  {"poppath", '<poppath id="field" title="Folder"/>', function() tiko.Set("field", "Path", PATH) end},
  {"popfile typed into", '<popfile id="field" title="Open"/>', function() robot.Type("field", PATH) end},
  {"textentry", '<textentry id="field"/>', function() tiko.Set("field", "Text", PATH) end},
  {"statusbar item", "", function() tiko.Set("status", "Text", "Cannot open " .. PATH) end},
}
for _, case in ipairs(cases) do
  local name, element, fill = case[1], case[2], case[3]
  tiko.CreateApp(string.format([[<application><window id="w" title="Sizes" width="500" height="200"><vgroup>
    <hgroup><label>File</label>%s</hgroup>
    <rectangle/>
    <statusbar><item id="status">Ready</item><item width="60">1 of 1</item></statusbar>
  </vgroup></window></application>]], element))
  settle()
  local empty = narrowest("w")
  robot.Resize("w", 500, 200)
  settle()
  local before = width("w")
  fill()
  settle()
  T.eq(width("w"), before, name .. ": the window keeps its width when the path comes")
  T.eq(narrowest("w"), empty, name .. ": the window is as narrow as before the path came")
  T.ok(empty < 300, name .. ": that is narrow (" .. empty .. " px)")
  tiko.FreeApp()
end

-- ------------------------------------------ the same window, the same split
-- A tree and a canvas weighted as in the PDF viewer (its canvas: bars always
-- shown; and one whose bars come and go as the view is narrower or wider
-- than 500 pixels); the window's widths go up, down and back. Each width
-- must give the canvas and the tree what it gave them the first time.
for _, canvas in ipairs({'virtwidth="1" virtheight="1" autobars="false"', 'virtwidth="500" virtheight="250"'}) do
  tiko.CreateApp(string.format([[<application><window id="m" title="Split" width="600" height="300"><vgroup>
    <hgroup>
      <treeview id="tree" weight="5"><column title="Bookmarks"/></treeview>
      <scrollcanvas id="canvas" weight="95" %s/>
    </hgroup>
  </vgroup></window></application>]], canvas))
  settle()
  local seen, order = {}, {}
  for _, w in ipairs({600, 900, 500, 600, 1100, 500, 900, 600}) do
    robot.Resize("m", w, 300)
    settle()
    local got = width("tree") .. " + " .. width("canvas")
    if seen[w] then
      T.eq(got, seen[w], canvas .. ": window width " .. w .. " after " .. table.concat(order, ", ") ..
           ": tree + canvas as before")
    else
      seen[w] = got
    end
    order[#order + 1] = w
  end
  T.ok(width("canvas") > width("tree"), canvas .. ": the canvas, weighted 95 to 5, is the wider: " .. seen[600])
  T.ok(tonumber(seen[1100]:match("(%d+)$")) > tonumber(seen[900]:match("(%d+)$")), canvas .. ": a wider window, a wider canvas")
  tiko.FreeApp()
end
T.eq(HeldMemory(), 0, "FreeApp leaves no memory held")
