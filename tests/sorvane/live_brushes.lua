-- Many live page brushes at once: small brushes' pixels live in host memory (only a few
-- large ones use the engine's pixels in place), so neither the host nor the engine server
-- holds a descriptor per brush, and the count stays flat however many brushes live. Brush pixels come from the host's allocator, whose failures the
-- host can provoke.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("sorvane")
local raw = dofile("rawpdf.lua")
local path = raw.page(os.getenv("KS_TEST_DATA") .. "/tiny.pdf", 2, 2, "0 0 0 rg 0 0 1 1 re f")

local function descriptors(pid)
  local p = assert(io.popen("ls /proc/" .. pid .. "/fd | wc -l"))
  local n = tonumber(p:read("a"))
  p:close()
  return n
end

pdf.OpenDocument(1, path)
pdf.LoadPage(1, 1)
local f = assert(io.open(os.getenv("KS_RUNTIME_DIR") .. "/sorvane-v5.pid"))
local server = assert(tonumber(f:read("l")))
f:close()
-- The shell popen starts is the host's child: $PPID is the host. The shell may list the
-- host before the host has closed its copy of the pipe's far end (that happens after the
-- fork), so one count can be one high by chance: the fewest of three is the host's own.
local function hostDescriptors()
  local fewest = math.huge
  for _ = 1, 3 do
    local p = assert(io.popen("ls /proc/$PPID/fd | wc -l"))
    fewest = math.min(fewest, tonumber(p:read("a")))
    p:close()
  end
  return fewest
end

local first = {pdf.GetBrushFromPage(1, 1, nil, 1), pdf.GetBrush(1, 1, nil)}
local hostBefore, serverBefore = hostDescriptors(), descriptors(server)

local brushes = {}
for i = 1, 20000 do brushes[i] = pdf.GetBrushFromPage(1, 1, nil, 1) end
for i = 20001, 21500 do brushes[i] = pdf.GetBrush(1, 1, nil, i % 2) end
local hostAfter, serverAfter = hostDescriptors(), descriptors(server)
-- What the host holds is listed in the message, so a failure says which descriptor came.
local function hostListing()
  local p = assert(io.popen("ls -l /proc/$PPID/fd | tail -n +2 | sed 's/.* [0-9]* -> /-> /'"))
  local text = p:read("a")
  p:close()
  return text
end
T.ok(hostAfter <= hostBefore, string.format("host descriptors: %d before, %d with 21,500 live brushes:\n%s",
  hostBefore, hostAfter, hostAfter <= hostBefore and "" or hostListing()))
T.ok(serverAfter <= serverBefore, string.format("server descriptors: %d before, %d with 21,500 live brushes",
  serverBefore, serverAfter))
T.eq(ReadPixel(brushes[1], 0, 1), 0xFF000000, "the first brush: the black pixel")
T.eq(ReadPixel(brushes[20000], 1, 0) >> 24, 0, "a transparent brush: clear where nothing is drawn")
T.eq(ReadPixel(brushes[21500], 1, 0), 0xFFFFFFFF, "an opaque brush: white where nothing is drawn")
ScaleBrush(brushes[12345], 4, 4)
T.eq(ReadPixel(brushes[12345], 0, 3), 0xFF000000, "a brush rendered again among them all")

-- The pixels come from the host's allocator: a failure there is reported and leaves
-- nothing behind.
local held = HeldMemory()
FailAllocation(1, "rgbbuf")
T.failsLike("^Out of memory!", pdf.GetBrushFromPage, 1, 1, nil, 1)
FailAllocation(1, "rgbbuf")
T.failsLike("^Out of memory!", pdf.GetBrush, 1, 1, nil)
T.eq(HeldMemory(), held, "nothing held after the failed brushes")

for _, b in ipairs(brushes) do FreeBrush(b) end
for _, b in ipairs(first) do FreeBrush(b) end
pdf.CloseDocument(1)
