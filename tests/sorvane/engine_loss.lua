-- When the engine server dies, every command that needs it fails with a clear error
-- instead of answering zeros or empty tables, brushes and vector frames keep their
-- pixels, and a later open starts a fresh server.
local T = dofile(os.getenv("KS_TESTLIB"))
local fx = os.getenv("KS_FIXTURES")
Require("sorvane")
local LOST = "Lost the connection to the PDF engine!"

local function serverPid()
  local f = assert(io.open(os.getenv("KS_RUNTIME_DIR") .. "/sorvane-v5.pid"))
  local pid = assert(tonumber(f:read("l")))
  f:close()
  return pid
end

local function killServer()
  local pid = serverPid()
  os.execute("kill -9 " .. pid)
  -- Gone once /proc no longer lists it (it is not our child, so nobody reaps it here).
  for _ = 1, 200 do
    local f = io.open("/proc/" .. pid .. "/stat")
    if not f then return end
    local state = f:read("a"):match("%) (%a)")
    f:close()
    if state == "Z" then return end
    os.execute("sleep 0.01")
  end
end

pdf.OpenDocument(1, fx .. "/basic.pdf")
pdf.LoadPage(1, 1, 1)
pdf.FindStart(1, 1, "e")
T.eq(pdf.FindNext(1, 1), 1, "a first match before the loss")
pdf.LoadPage(1, 2)
local brush = pdf.GetBrushFromPage(1, 2, nil, 1)
local before = ReadPixel(brush, 100, 100)
local anim = LoadAnim(nil, fx .. "/basic.pdf", {transparent = 1})
local w0 = GetAnimInfo(anim)
local frame = AnimFrameToBrush(anim, 1, nil)
TransformAnimFrame(anim, 1, 1, 0, 0, 1) -- keeps the vector frame loaded

killServer()
local t0 = Clock()
-- Every command that needs the engine, after the loss.
local cases = {
  {"LoadPage", pdf.LoadPage, 1, 2},
  {"GetBrush", pdf.GetBrush, 1, 2, nil},
  {"GetBrushFromPage", pdf.GetBrushFromPage, 1, 1, nil},
  {"GetPageLen", pdf.GetPageLen, 1, 1},
  {"GetText", pdf.GetText, 1, 1, 0, -1},
  {"GetCharBox", pdf.GetCharBox, 1, 1, 0},
  {"GetCharOrigin", pdf.GetCharOrigin, 1, 1, 0},
  {"GetCharIndexAtPos", pdf.GetCharIndexAtPos, 1, 1, 30, 250},
  {"GetRects", pdf.GetRects, 1, 1, 0, 3},
  {"GetBoundedText", pdf.GetBoundedText, 1, 1, 0, 300, 200, 0},
  {"FindStart", pdf.FindStart, 1, 1, "a"},
  {"FindNext", pdf.FindNext, 1, 1},
  {"FindPrev", pdf.FindPrev, 1, 1},
  {"GetFindResult", pdf.GetFindResult, 1, 1},
  {"GetPageLinks", pdf.GetPageLinks, 1, 1},
  {"GetBookmarks", pdf.GetBookmarks, 1},
  {"GetMetaText", pdf.GetMetaText, 1, "Title"},
  {"GetPageLabel", pdf.GetPageLabel, 1, 1},
  {"GetMediaBox", pdf.GetMediaBox, 1, 1},
  {"GetCropBox", pdf.GetCropBox, 1, 1},
  {"PageToDevice", pdf.PageToDevice, 1, 1, 0, 0, 200, 300, 0, 10, 10},
  {"DeviceToPage", pdf.DeviceToPage, 1, 1, 0, 0, 200, 300, 0, 10, 10},
  {"GetLastError", pdf.GetLastError},
  {"file version", GetAttribute, pdf.GetObjectType(), 1, PDFATTRVERSION},
  {"permissions", GetAttribute, pdf.GetObjectType(), 1, PDFATTRPERMISSIONS},
}
for _, c in ipairs(cases) do
  local ok, err = pcall(c[2], table.unpack(c, 3))
  T.eq(ok and "success" or err, LOST, c[1] .. " after the engine was lost")
end
T.eq(GetAttribute(pdf.GetObjectType(), 1, PDFATTRPAGES), 2, "the page count needs no engine")
T.ok(Clock() - t0 < 1, "calls after the loss return at once")

-- Rendering again fails and keeps the old pixels.
T.failsLike("could not render it again", ScaleBrush, brush, 400, 600)
T.eq(GetBrushSize(brush), 200, "brush keeps its size")
T.eq(ReadPixel(brush, 100, 100), before, "brush keeps its pixels")
T.failsLike("^Cannot transform frame", TransformAnimFrame, anim, 1, 2, 0, 0, 2)
local again = AnimFrameToBrush(anim, 1, nil)
T.eq(GetBrushSize(again), w0, "the loaded frame keeps its size")
T.eq(ReadPixel(again, 100, 230), ReadPixel(frame, 100, 230), "the loaded frame keeps its pixels")
T.failsLike("^Cannot load frame 2", AnimFrameToBrush, anim, 2, nil)
FreeBrush(again)
FreeBrush(frame)
FreeAnim(anim)

-- Pages and documents of the lost engine can still be let go of.
pdf.FreePage(1, 1)
pdf.FreePage(1, 2)

-- A fresh open works again; the old document stays lost but closes cleanly. A brush of
-- the lost engine keeps its pixels while the fresh server renders others.
pdf.OpenDocument(2, fx .. "/basic.pdf")
pdf.LoadPage(2, 2)
local b = pdf.GetBrush(2, 1, nil)
T.eq(GetBrushSize(b), 200, "brush from the fresh server")
ScaleBrush(b, 400, 600)
T.eq(ReadPixel(brush, 100, 100), before, "the old brush keeps its pixels beside the fresh server's")
FreeBrush(brush)
T.eq(GetBrushSize(b), 400, "a brush of the fresh server rendered again")
FreeBrush(b)
T.eq(pdf.GetLastError(), 0, "last error of the open on the fresh server")
T.fails(LOST, pdf.LoadPage, 1, 1)
T.fails(LOST, pdf.GetPageLen, 1, 1)
pdf.CloseDocument(1)

-- A search loop cut by the loss ends in the error, never in a short, clean result.
pdf.LoadPage(2, 1, 1)
pdf.FindStart(2, 1, "e")
local found = 0
local ok, err = pcall(function()
  while pdf.FindNext(2, 1) == 1 do
    found = found + 1
    if found == 2 then killServer() end
  end
end)
T.eq(ok and "finished" or err, LOST, "search loop after the loss")
T.eq(found, 2, "matches before the loss")
T.fails(LOST, pdf.GetFindResult, 2, 1)
pdf.CloseDocument(2)
