-- The description of a Treeview of 100 folders of 100 leaves (two columns)
-- that the declared-tree tests share. Load with dofile; M.description(leafIds)
-- answers the text, every entry with an id or only the folders; M.head and
-- M.tail, the application around an empty tree.
local M = {}

M.head = '<application><window id="main" title="Declared" width="300" height="260"><vgroup>' ..
         '<treeview id="tree"><column title="Name"/><column title="Size"/>'
M.tail = '</treeview></vgroup></window></application>'

function M.description(leafIds)
  local parts = {M.head}
  for f = 1, 100 do
    parts[#parts + 1] = string.format('<node id="f%d" name="Folder %d">', f, f)
    for l = 1, 100 do
      local id = leafIds and string.format(' id="f%dl%d"', f, l) or ""
      parts[#parts + 1] = string.format('<leaf%s><item>leaf  %d</item><item>%d</item></leaf>', id, l, l)
    end
    parts[#parts + 1] = "</node>"
  end
  parts[#parts + 1] = M.tail
  return table.concat(parts)
end

return M
