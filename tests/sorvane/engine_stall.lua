-- A stopped engine server (SIGSTOP) never makes a host wait for ever: a call in
-- progress gives up with the engine-lost error a few seconds after the server stopped,
-- and a new host's first exchange with it is bounded too. Once the server continues,
-- hosts work with it again.
local T = dofile(os.getenv("KS_TESTLIB"))
local fx = os.getenv("KS_FIXTURES")
Require("sorvane")
local LOST = "Lost the connection to the PDF engine!"

pdf.OpenDocument(1, fx .. "/basic.pdf")
pdf.LoadPage(1, 1, 1)
local f = assert(io.open(os.getenv("KS_RUNTIME_DIR") .. "/sorvane-v5.pid"))
local pid = assert(tonumber(f:read("l")))
f:close()

os.execute("kill -STOP " .. pid)
local ok, err = pcall(function()
  local t0 = Clock()
  -- (A part of the page: the whole page's text came along with the page and needs no call.)
  T.fails(LOST, pdf.GetText, 1, 1, 1, 2)
  local waited = Clock() - t0
  T.ok(waited >= 2 and waited < 10, string.format("a stopped server is given up after %.1f s", waited))

  -- Another host: its connection is accepted by the kernel, but no hello comes back.
  t0 = Clock()
  local code, out = T.runHost(string.format([[
    Require("sorvane")
    local ok, err = pcall(pdf.OpenDocument, 1, %q)
    print(ok, err)
  ]], fx .. "/basic.pdf"))
  waited = Clock() - t0
  T.eq(code, 0, "the other host ends normally: " .. out)
  T.ok(out:find("Error opening PDF document", 1, true), "its open fails: " .. out)
  T.ok(waited < 15, string.format("the other host gave up after %.1f s", waited))
end)
os.execute("kill -CONT " .. pid)
if not ok then error(err, 0) end

-- The server continues: a new open works on it again.
pdf.OpenDocument(2, fx .. "/basic.pdf")
pdf.LoadPage(2, 1, 1)
T.ok(pdf.GetPageLen(2, 1) > 0, "text from the server after it continued")
pdf.CloseDocument(2)
pdf.CloseDocument(1)
