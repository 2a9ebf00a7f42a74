-- A Treeview of FOLDERS folders of LEAVES leaves each (two columns), filled
-- on a shown window by InsertNode/InsertLeaf ("insert") or built from its
-- description by CreateApp ("description"), to the first frame after it on
-- the X server; then the resident size. compare.sh runs it beside the GTK
-- peer's GtkTreeStore in a GtkTreeView. The GTK peer's description is a
-- constant in its program, so the text this script builds for CreateApp is
-- dropped and collected before the resident size is read: both sides then
-- count the tree, not the script's input.
--   kestrune tree.lua insert|description FOLDERS LEAVES
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local M = dofile(here .. "measure.lua")
local mode, folders, leaves = arg[1], tonumber(arg[2]) or 100, tonumber(arg[3]) or 100

local head = '<application><window id="w" title="Tree" width="400" height="300"><vgroup>' ..
             '<treeview id="tree"><column title="Name"/><column title="Size"/>'
local tail = '</treeview></vgroup></window></application>'

if mode == "insert" then
  M.show(head .. tail, "w")
  local t0 = Clock()
  for f = 1, folders do
    local node = "f" .. f
    tiko.DoMethod("tree", "InsertNode", node, "Root", "Tail", "Folder " .. f)
    for l = 1, leaves do
      tiko.DoMethod("tree", "InsertLeaf", node .. "l" .. l, node, "Tail", "file " .. f .. "-" .. l, tostring(l * 17))
    end
  end
  M.frame()
  M.report("fill_ms", (Clock() - t0) * 1000)
elseif mode == "description" then
  local parts = {head}
  for f = 1, folders do
    parts[#parts + 1] = string.format('<node id="f%d" name="Folder %d">', f, f)
    for l = 1, leaves do
      parts[#parts + 1] = string.format('<leaf id="f%dl%d"><item>file %d-%d</item><item>%d</item></leaf>', f, l,
                                        f, l, l * 17)
    end
    parts[#parts + 1] = "</node>"
  end
  parts[#parts + 1] = tail
  local xml = table.concat(parts)
  parts = nil
  collectgarbage() -- outside the measured span
  local t0 = Clock()
  M.show(xml, "w")
  M.report("fill_ms", (Clock() - t0) * 1000)
  xml = nil
  collectgarbage()
else
  error("mode: insert or description", 0)
end
M.report("rss_mb", M.rssMb())
tiko.FreeApp()
