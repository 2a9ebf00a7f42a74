-- A big list, a big tree and the text editor, each drawn at every one of
-- its rows, hold the texts they laid out and drew only while an application
-- is there to show them: after FreeApp of the last application the heap in
-- use is back where it stood after a small application of the same kind.
-- (Run with glib's slice allocator off, so that freed blocks leave the count.)
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local kinds = {
  {
    what = "a list of 20,000 rows scrolled through",
    xml = [[<listview id="list"><column title="Name"/><column title="Size"/><column title="Kind"/></listview>]],
    show = function(rows)
      tiko.Set("list", "Quiet", 1)
      for i = 1, rows do
        tiko.DoMethod("list", "Insert", "Bottom", string.format("file%06d", i), tostring(i * 7), "text")
      end
      tiko.Set("list", "Quiet", 0)
      for r = 0, rows - 1, 8 do tiko.DoMethod("list", "Jump", r) end
    end,
    big = 20000,
  },
  {
    what = "a tree of 100 folders of 50 leaves, each opened and shown",
    xml = [[<treeview id="tree"><column title="Name"/><column title="Size"/></treeview>]],
    show = function(folders)
      for f = 1, folders do
        local node = "f" .. f
        tiko.DoMethod("tree", "InsertNode", node, "Root", "Tail", "Folder " .. f)
        for l = 1, 50 do
          tiko.DoMethod("tree", "InsertLeaf", node .. "l" .. l, node, "Tail", "file " .. f .. "-" .. l, tostring(l * 17))
        end
      end
      for f = 1, folders do
        tiko.DoMethod("tree", "Open", "f" .. f)
        tiko.Set("tree", "Active", "f" .. f .. "l50")
        robot.Pump()
      end
    end,
    big = 100,
  },
  {
    what = "an editor of 3,000 styled lines paged through",
    xml = [[<texteditor id="ed" styled="true"/>]],
    show = function(lines)
      local parts = {}
      for i = 1, lines do parts[i] = string.format("Line %d: \27bbold %d\27n and plain text %d.", i, i * 3, i * 7) end
      tiko.Set("ed", "Text", table.concat(parts, "\n"))
      for _ = 1, lines // 10 do robot.Key({name = "ed"}, "pagedown") end
    end,
    big = 3000,
  },
}

local function round(kind, size)
  tiko.CreateApp([[<application><window id="w" title="Freed" width="300" height="200"><vgroup>]] .. kind.xml ..
                 [[</vgroup></window></application>]])
  tiko.Set("w", "Open", 1)
  kind.show(size)
  robot.Pump()
  tiko.FreeApp()
  collectgarbage()
  collectgarbage()
end

for _, kind in ipairs(kinds) do
  round(kind, 2) -- fonts and what else lasts are made here
  local heap = HeapInUse()
  round(kind, kind.big)
  local over = HeapInUse() - heap
  T.ok(over < 256 << 10, kind.what .. ", then freed: " .. over .. " bytes over a small one's")
end
