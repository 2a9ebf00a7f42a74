-- Writes small PDF files object by object, for shapes the fixture writer cannot make
-- (page sizes beyond any limit, destinations that name nothing). Load with dofile.
local M = {}

-- objects[i] is the body of object i; object 1 must be the catalog.
function M.write(path, objects)
  local parts = {"%PDF-1.4\n"}
  local offsets, at = {}, #parts[1]
  for i, body in ipairs(objects) do
    local text = string.format("%d 0 obj\n%s\nendobj\n", i, body)
    offsets[i] = at
    parts[#parts + 1] = text
    at = at + #text
  end
  parts[#parts + 1] = string.format("xref\n0 %d\n0000000000 65535 f \n", #objects + 1)
  for i = 1, #objects do parts[#parts + 1] = string.format("%010d 00000 n \n", offsets[i]) end
  parts[#parts + 1] = string.format("trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n",
    #objects + 1, at)
  local f = assert(io.open(path, "wb"))
  f:write(table.concat(parts))
  f:close()
  return path
end

-- A one-page document of the given media box size whose page draws `content`.
function M.page(path, width, height, content)
  content = content or ""
  return M.write(path, {
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    string.format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %s %s] /Contents 4 0 R >>", width, height),
    string.format("<< /Length %d >>\nstream\n%s\nendstream", #content, content),
  })
end

return M
