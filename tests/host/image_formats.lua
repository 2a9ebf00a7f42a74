-- PNG kinds read back exact (16-bit in the file's own gamma, grey, palette, RGB) with alpha only where the file
-- has it; JPEGs cut short, scrambled or claiming a huge size are refused with the reason.
local T = dofile(os.getenv("KS_TESTLIB"))
local dir = os.getenv("KS_TEST_DATA")

local function write(path, data)
  local f = assert(io.open(path, "wb"))
  f:write(data)
  f:close()
end

-- A small PNG writer: stored (uncompressed) deflate blocks, so the fixture is plain to read.
local crcTable = {}
for n = 0, 255 do
  local c = n
  for _ = 1, 8 do c = (c & 1) ~= 0 and (0xEDB88320 ~ (c >> 1)) or (c >> 1) end
  crcTable[n] = c
end
local function crc32(s)
  local c = 0xFFFFFFFF
  for i = 1, #s do c = crcTable[(c ~ s:byte(i)) & 0xFF] ~ (c >> 8) end
  return c ~ 0xFFFFFFFF
end
local function adler32(s)
  local a, b = 1, 0
  for i = 1, #s do a = (a + s:byte(i)) % 65521; b = (b + a) % 65521 end
  return (b << 16) | a
end
local function chunk(kind, data) return string.pack(">I4", #data) .. kind .. data .. string.pack(">I4", crc32(kind .. data)) end
-- rows: the bytes of each row; extra: chunks before the data (PLTE, tRNS)
local function png(width, depth, colourType, rows, extra)
  local raw = {}
  for _, row in ipairs(rows) do raw[#raw + 1] = "\0" .. row end
  raw = table.concat(raw)
  local z = "\x78\x01\x01" .. string.pack("<I2I2", #raw, (~#raw) & 0xFFFF) .. raw .. string.pack(">I4", adler32(raw))
  return "\x89PNG\r\n\x1a\n" .. chunk("IHDR", string.pack(">I4I4BBBBB", width, #rows, depth, colourType, 0, 0, 0)) ..
         (extra or "") .. chunk("IDAT", z) .. chunk("IEND", "")
end

local palette = chunk("PLTE", "\x10\x20\x30\xA0\xB0\xC0")
-- {what, file, alpha, left pixel, right pixel}
local kinds = {
  {"RGB", png(2, 8, 2, {"\x10\x20\x30\xC8\x00\xFF"}), false, 0xFF102030, 0xFFC800FF},
  {"16-bit RGB", png(2, 16, 2, {"\xC8\xC8\x12\x34\x00\x00\xFF\xFF\x80\x01\x01\x80"}), false, 0xFFC81200, 0xFFFF8001},
  {"grey", png(2, 8, 0, {"\x80\x00"}), false, 0xFF808080, 0xFF000000},
  {"16-bit grey", png(2, 16, 0, {"\xC8\xFF\x01\x00"}), false, 0xFFC8C8C8, 0xFF010101},
  {"2-bit grey", png(2, 2, 0, {"\xC0"}), false, 0xFFFFFFFF, 0xFF000000},
  {"palette", png(2, 8, 3, {"\x01\x00"}, palette), false, 0xFFA0B0C0, 0xFF102030},
  {"palette with a transparent entry", png(2, 8, 3, {"\x01\x00"}, palette .. chunk("tRNS", "\x40")), true,
   0xFFA0B0C0, 0x40102030},
  {"RGB with a transparent colour", png(2, 8, 2, {"\x10\x20\x30\xC8\x00\xFF"}, chunk("tRNS", "\0\x10\0\x20\0\x30")),
   true, 0x00102030, 0xFFC800FF},
  {"grey with alpha", png(2, 8, 4, {"\x80\x40\x20\xFF"}), true, 0x40808080, 0xFF202020},
  {"16-bit RGBA", png(2, 16, 6, {"\xC8\x00\x10\x00\x20\x00\x80\x00\x01\x00\x02\x00\x03\x00\xFF\xFF"}), true,
   0x80C81020, 0xFF010203},
}
for _, k in ipairs(kinds) do
  local path = dir .. "/kind.png"
  write(path, k[2])
  local b = LoadBrush(nil, path)
  T.eq(BrushHasAlpha(b), k[3], k[1] .. ": alpha")
  T.eq(ReadPixel(b, 0, 0), k[4], k[1] .. ": left pixel")
  T.eq(ReadPixel(b, 1, 0), k[5], k[1] .. ": right pixel")
  -- Saved and loaded again, a brush keeps its pixels and whether it has alpha.
  SaveBrush(b, dir .. "/again.png")
  local again = LoadBrush(nil, dir .. "/again.png")
  T.eq(BrushHasAlpha(again), k[3], k[1] .. ": alpha after saving")
  T.eq(ReadPixel(again, 1, 0), k[5], k[1] .. ": right pixel after saving")
  FreeBrush(again)
  FreeBrush(b)
end

-- Damaged JPEGs: cut inside the picture data, the picture data scrambled, a size far past the largest.
local f = assert(io.open("data/two_colours.jpg", "rb"))
local jpeg = f:read("a")
f:close()
local scan = jpeg:find("\xFF\xDA", 1, true)
local dataStart = scan + 2 + string.unpack(">I2", jpeg, scan + 2)
local frame = jpeg:find("\xFF\xC0", 1, true)
local function sized(w, h) return jpeg:sub(1, frame + 4) .. string.pack(">I2I2", h, w) .. jpeg:sub(frame + 9) end
local damaged = {
  {"cut in the picture data", jpeg:sub(1, dataStart + 2), "JPEG: .*end"},
  {"scrambled picture data", jpeg:sub(1, dataStart - 1) .. ("\xFF\x00"):rep((#jpeg - dataStart - 1) // 2) ..
   "\xFF\xD9", "JPEG: Corrupt"},
  {"30000 x 30000", sized(30000, 30000), "JPEG: the picture is 30000 x 30000 pixels, more than 16384 x 16384"},
  {"16 x 20000", sized(16, 20000), "JPEG: the picture is 16 x 20000 pixels"},
}
for _, d in ipairs(damaged) do
  local path = dir .. "/damaged.jpg"
  write(path, d[2])
  T.failsLike('^Cannot load brush from ".*damaged%.jpg": ' .. d[3], LoadBrush, nil, path)
end
local ok = LoadBrush(nil, "data/two_colours.jpg")
T.eq(BrushHasAlpha(ok), false, "the whole JPEG still loads")
FreeBrush(ok)
write(dir .. "/wide.png", png(20000, 8, 0, {"\0"}))
T.failsLike('^Cannot load brush from ".*wide%.png": PNG: the picture is 20000 x 1 pixels, more than 16384 x 16384', LoadBrush, nil, dir .. "/wide.png")
T.eq(HeldMemory(), 0, "nothing held")
