-- A page with more characters than the binding keeps of a page's text (2^20): the
-- whole text and parts of it beyond that are read from the engine, whole and right.
local T = dofile(os.getenv("KS_TESTLIB"))
local raw = dofile("rawpdf.lua")
Require("sorvane")

-- 11,000 lines of 100 characters, each starting with its number; the engine ends
-- every line but the last with CR LF.
local lineCount, filler = 11000, string.rep("abcdefghij", 10):sub(1, 94)
local lines, content = {}, {"BT /F1 1 Tf 1.2 TL 2 13300 Td"}
for i = 1, lineCount do
  lines[i] = string.format("%06d", i) .. filler
  content[#content + 1] = "(" .. lines[i] .. ") Tj T*"
end
content[#content + 1] = "ET"
local expected = table.concat(lines, "\r\n")
local stream = table.concat(content, "\n")
local path = raw.write(os.getenv("KS_TEST_DATA") .. "/long_text.pdf", {
  "<< /Type /Catalog /Pages 2 0 R >>",
  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 80 13310] /Contents 4 0 R"
    .. " /Resources << /Font << /F1 5 0 R >> >> >>",
  string.format("<< /Length %d >>\nstream\n%s\nendstream", #stream, stream),
  "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
})
T.ok(#expected > 1 << 20, "the page holds more than 2^20 characters")

pdf.OpenDocument(1, path)
pdf.LoadPage(1, 1, 1)
T.eq(pdf.GetPageLen(1, 1), #expected, "characters on the page")
local whole = pdf.GetText(1, 1, 0, -1)
T.eq(#whole, #expected, "length of the whole text")
T.ok(whole == expected, "the whole text")
-- Parts before, across and beyond 2^20 characters, and the end of the page.
local limit = 1 << 20
for _, r in ipairs({{0, 100}, {limit - 50, 100}, {limit + 7, 250}, {#expected - 300, -1}, {limit, -1}}) do
  local got = pdf.GetText(1, 1, r[1], r[2])
  local want = expected:sub(r[1] + 1, r[2] == -1 and #expected or r[1] + r[2])
  T.ok(got == want, string.format("GetText from %d for %d", r[1], r[2]))
end
T.eq(pdf.GetText(1, 1, #expected - 1, 1), expected:sub(-1), "the last character")
pdf.CloseDocument(1)
