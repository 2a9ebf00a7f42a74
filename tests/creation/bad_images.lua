-- Malformed image files: PNG files truncated, with wrong checksums, missing
-- chunks or broken image data, JPEG files empty, cut short or of another
-- kind, and files that are no image at all. Each gives a clean libharu
-- error, at load time and (for PNG files read again when saving) never at
-- save time; the document stays usable and saves a sound file.
local T = dofile(os.getenv("KS_TESTLIB"))
local P = dofile("pdftools.lua")
Require("sorvane")

-- CRC-32 and Adler-32, to build PNG files chunk by chunk.
local crcTable = {}
for i = 0, 255 do
  local c = i
  for _ = 1, 8 do c = (c & 1) ~= 0 and (0xEDB88320 ~ (c >> 1)) or (c >> 1) end
  crcTable[i] = c
end
local function crc32(s)
  local c = 0xFFFFFFFF
  for i = 1, #s do c = crcTable[(c ~ s:byte(i)) & 0xFF] ~ (c >> 8) end
  return c ~ 0xFFFFFFFF
end
local function adler32(s)
  local a, b = 1, 0
  for i = 1, #s do
    a = (a + s:byte(i)) % 65521
    b = (b + a) % 65521
  end
  return (b << 16) | a
end
local function chunk(kind, data, badCrc)
  local crc = crc32(kind .. data)
  if badCrc then crc = crc ~ 1 end
  return string.pack(">I4", #data) .. kind .. data .. string.pack(">I4", crc)
end
-- zlib data in one stored block.
local function zlibStored(raw, badAdler)
  local adler = adler32(raw)
  if badAdler then adler = adler ~ 1 end
  return "\x78\x01\x01" .. string.pack("<I2I2", #raw, (~#raw) & 0xFFFF) .. raw .. string.pack(">I4", adler)
end

-- A 2 x 2 image: 8-bit RGB, or palette colours 0 and 1.
local signature = "\137PNG\r\n\26\n"
local function png(opts)
  opts = opts or {}
  local colourType = opts.palette and 3 or 2
  local ihdr = string.pack(">I4I4BBBBB", 2, 2, opts.depth or 8, colourType, 0, 0, 0)
  local rows = opts.palette and ("\0\0\1\0\1\0") or ("\0" .. ("\255\0\0"):rep(2) .. "\0" .. ("\0\0\255"):rep(2))
  local parts = {signature, chunk("IHDR", ihdr, opts.badHeaderCrc)}
  if opts.palette and not opts.noPalette then parts[#parts + 1] = chunk("PLTE", "\255\0\0\0\0\255") end
  if not opts.noData then parts[#parts + 1] = chunk("IDAT", zlibStored(opts.shortRows and rows:sub(1, 3) or rows, opts.badAdler), opts.badDataCrc) end
  parts[#parts + 1] = chunk("IEND", "")
  return table.concat(parts)
end

local function write(name, bytes)
  local path = P.path(name)
  local f = assert(io.open(path, "wb"))
  f:write(bytes)
  f:close()
  return path
end

local baseline = HeldMemory()
local doc = pdf.CreateDocument()
local page = doc:AddPage()

-- The builder's files are sound: plain and palette images load.
local good = write("bad-images-good.png", png())
local goodPalette = write("bad-images-palette.png", png({palette = true}))
for _, cache in ipairs({0, 1}) do
  T.eq(doc:LoadPNGImage(good, cache):GetWidth(), 2, "a sound RGB file, cache " .. cache)
  T.eq(doc:LoadPNGImage(goodPalette, cache):GetColorSpace(), "Indexed", "a sound palette file, cache " .. cache)
end

local pngError = "Error returned from PNGLIB while loading image. (detail 0)\n"
local notPng = "Invalid PNG image format. (detail 0)\n"
local whole = png()
local pngCases = {
  {"empty", "", notPng},
  {"only the signature", signature, pngError},
  {"not an image", "This is a text file, not a picture.\n", notPng},
  {"truncated in the header", whole:sub(1, 20), pngError},
  {"truncated in the image data", whole:sub(1, #whole - 20), pngError},
  {"a wrong header checksum", png({badHeaderCrc = true}), pngError},
  {"a wrong image data checksum", png({badDataCrc = true}), pngError},
  {"a wrong zlib checksum", png({badAdler = true}), pngError},
  {"a palette image without PLTE", png({palette = true, noPalette = true}), pngError},
  {"no image data", png({noData = true}), pngError},
  {"rows cut short", png({shortRows = true}), pngError},
  {"a bit depth RGB does not have", png({depth = 3}), pngError},
}
for i, c in ipairs(pngCases) do
  local path = write("bad-images-" .. i .. ".png", c[2])
  for _, cache in ipairs({0, 1}) do
    T.fails(c[3], doc.LoadPNGImage, doc, path, cache)
    T.eq(type(doc:AddPage()), "userdata", c[1] .. ", cache " .. cache .. ": the document goes on")
  end
end

-- JPEG: a sound file made by poppler, then broken copies of it.
local source = P.path("bad-images-source.pdf")
T.eq(doc:SaveToFile(source), 0, "a page to render")
P.run("pdftoppm -jpeg -r 10 -f 1 -l 1 -singlefile " .. P.quote(source) .. " " .. P.quote(P.path("bad-images-jpeg")))
local jpegBytes = P.raw(P.path("bad-images-jpeg.jpg"))
T.ok(#jpegBytes > 100, "a JPEG file")
T.ok(doc:LoadJPEGImage(P.path("bad-images-jpeg.jpg")):GetWidth() > 0, "the sound JPEG loads")
local invalidJpeg = "Unsupported image format. (detail 0)\n"
local jpegCases = {
  {"empty", "", invalidJpeg},
  {"two bytes", "\255\216", invalidJpeg},
  {"the start marker and a few bytes", jpegBytes:sub(1, 30), invalidJpeg},
  {"a PNG file", whole, invalidJpeg},
  {"not an image", "This is a text file, not a picture.\n", invalidJpeg},
}
for i, c in ipairs(jpegCases) do
  local path = write("bad-images-" .. i .. ".jpg", c[2])
  T.fails(c[3], doc.LoadJPEGImage, doc, path)
  T.eq(type(doc:AddPage()), "userdata", c[1] .. ": the document goes on")
end

-- A cached PNG is a copy checked at load time: changing the file afterwards
-- cannot make the save read a broken image.
local changing = write("bad-images-changing.png", whole)
local cached = doc:LoadPNGImage(changing, 1)
write("bad-images-changing.png", whole:sub(1, 40))
page:DrawImage(cached, 10, 10, 20, 20)

local path = P.path("bad-images.pdf")
T.eq(doc:SaveToFile(path), 0, "save")
P.check(path)
doc:Free()
T.eq(HeldMemory(), baseline, "no memory held")
print("bad images: ok")
