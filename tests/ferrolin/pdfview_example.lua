-- The PDF viewer example runs as a person would use it: examples/pdfview_robot.lua
-- opens the reading tests' PDF files and a file that is no PDF through the file
-- requester, steps pages, clicks a bookmark and a link and searches. What the
-- viewer reports must be what the pdf library alone reads from the same files.
local T = dofile(os.getenv("KS_TESTLIB"))
local example, folder = ...
local fx = os.getenv("KS_FIXTURES")
Require("sorvane")

local function name(file) return file:match("[^/]*$") end

-- The bookmarks as the viewer's tree must show them.
local function marks(list)
  local parts, i = {}, 0
  while list[i] do
    local b = list[i]
    parts[#parts + 1] = b.title .. (b.children[0] and " [" .. marks(b.children) .. "]" or "")
    i = i + 1
  end
  return table.concat(parts, ", ")
end

-- The lines the robot prints for one file, from the pdf library alone.
local function expected(file, word)
  pdf.OpenDocument(1, file)
  local pages = GetAttribute(pdf.GetObjectType(), 1, PDFATTRPAGES)
  local lines = {
    string.format("opened %s: %d pages", name(file), pages),
    "bookmarks: " .. marks(pdf.GetBookmarks(1)),
    string.format("after PageDown twice: page %d of %d", math.min(3, pages), pages),
  }
  local count, link = 0, nil
  for page = 1, pages do
    pdf.LoadPage(1, page, 1)
    local l = pdf.GetPageLinks(1, page)[0]
    if l and not link then
      local outcome = l.action == PDFACTION_GOTO and string.format("Link to page %d, page %d of %d", l.target, l.target, pages)
        or l.action == PDFACTION_URI and string.format("Link: %s, page %d of %d", l.target, page, pages)
        or string.format("page %d of %d", page, pages)
      link = string.format("link on page %d: %s", page, outcome)
    end
    pdf.FindStart(1, page, word)
    while pdf.FindNext(1, page) == 1 do count = count + 1 end
    pdf.FreePage(1, page)
  end
  pdf.CloseDocument(1)
  if link then lines[#lines + 1] = link end
  lines[#lines + 1] = string.format("search %q: %d matches", word, count)
  return lines, count
end

local files = {
  {fx .. "/structure.pdf", "chapter"},
  {fx .. "/text.pdf", "cat"},
  {fx .. "/links.pdf", "links"},
}
local args, want = {}, {}
for _, f in ipairs(files) do
  args[#args + 1] = string.format("%q", f[1] .. "=" .. f[2])
  local lines, count = expected(f[1], f[2])
  T.ok(count > 0, name(f[1]) .. ": the word is there to find")
  for _, line in ipairs(lines) do want[#want + 1] = line end
end
-- A file that is no PDF: a requester, and the viewer keeps the document it had; then the
-- first file dropped on the page opens again.
args[#args + 1] = string.format("%q", fx .. "/fake.pdf")
want[#want + 1] = "requester: Cannot open " .. fx .. "/fake.pdf:"
want[#want + 1] = "not opened: fake.pdf (the viewer shows links.pdf"
want[#want + 1] = "dropped on the page: structure.pdf, page 1 of 3"
want[#want + 1] = "the host is alive: structure.pdf"
want[#want + 1] = "closed; callback errors: 0"
want[#want + 1] = "screenshots written to " .. folder

os.execute("rm -rf '" .. folder .. "'")
local code, out = T.runHost(string.format("arg = nil; local f = assert(loadfile(%q)); f(%q, %s)", example, folder,
                                          table.concat(args, ", ")))
T.eq(code, 0, "the example ends normally: " .. out)
T.inOrder(out, want)
-- The structure file's bookmarks: the nested tree, and a click on one shows its page.
T.inOrder(out, {"bookmarks: Contents [First chapter [Section 1.1], Last chapter]", 'bookmark "First chapter": page 1 of 3'})
T.pictures(folder, {"pdfview_1_page1.png", "pdfview_1_pagedown.png", "pdfview_1_bookmark.png", "pdfview_1_link.png",
                    "pdfview_2_search.png", "pdfview_requester_1.png", "pdfview_window.png"})
