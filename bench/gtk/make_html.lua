-- The page compare.sh shows in both HTML views: about BYTES bytes (200 KB)
-- of sections, each a heading, paragraphs of mixed styles with a link, a
-- list and a small table.
--   kestrune make_html.lua FILE [BYTES]
local file, bytes = assert(arg[1], "usage: make_html.lua FILE [BYTES]"), tonumber(arg[2]) or 200 * 1024

local parts, size = {"<html><head><title>Bench</title></head><body>"}, 0
local section = 0
while size < bytes do
  local s = {string.format("<h2>Section %d</h2>", section)}
  for _ = 1, 4 do
    s[#s + 1] = string.format("<p>Plain words, <b>bold words</b>, <i>italic words</i> and <a href=\"s%d.html\">a " ..
                              "link</a> in a paragraph long enough to wrap over more than one line of the view, " ..
                              "with <code>code</code> and <span style=\"color:#a03020\">colour</span>.</p>", section)
  end
  s[#s + 1] = "<ul><li>first item</li><li>second item</li><li>third item</li></ul>"
  s[#s + 1] = "<table border=\"1\"><tr><th>Name</th><th>Value</th></tr><tr><td>alpha</td><td>1</td></tr></table>"
  local text = table.concat(s)
  parts[#parts + 1] = text
  size = size + #text
  section = section + 1
end
parts[#parts + 1] = "</body></html>"
local f = assert(io.open(file, "w"))
f:write(table.concat(parts))
f:close()
