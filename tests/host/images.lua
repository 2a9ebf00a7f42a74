-- Image loading: PNG and JPEG from a file, from memory and from a virtual file (as a plugin's built-in
-- picture is), brushes from JPEG, and the refusal of broken data with a clear error.
local T = dofile(os.getenv("KS_TESTLIB"))
local dir = os.getenv("KS_TEST_DATA")
Require("viewprobe")

local function read(path)
  local f = assert(io.open(path, "rb"))
  local data = f:read("a")
  f:close()
  return data
end

local function write(path, data)
  local f = assert(io.open(path, "wb"))
  f:write(data)
  f:close()
end

local function near(actual, expected, what)
  for shift = 0, 24, 8 do
    if math.abs(((actual >> shift) & 0xFF) - ((expected >> shift) & 0xFF)) > 6 then
      error(string.format("%s: expected about %08X, got %08X", what, expected, actual), 2)
    end
  end
end

-- A PNG with alpha, made here: a translucent left half and an opaque right one.
local b = CreateBrush(nil, 6, 3, 0x40102030)
for y = 0, 2 do for x = 3, 5 do WritePixel(b, x, y, 0xFFA0B0C0) end end
SaveBrush(b, dir .. "/halves.png")
FreeBrush(b)
local png = read(dir .. "/halves.png")
local jpegPath = "data/two_colours.jpg" -- 16 x 8: red left, blue right
local jpeg = read(jpegPath)

-- {what, loader, argument, width, height, alpha, pixel at (1,1), pixel at (right side)}
local cases = {
  {"PNG file", viewprobe.ImageFile, dir .. "/halves.png", 6, 3, 1, 0x40102030, 0xFFA0B0C0, 4},
  {"PNG in memory", viewprobe.ImageData, png, 6, 3, 1, 0x40102030, 0xFFA0B0C0, 4},
  {"JPEG file", viewprobe.ImageFile, jpegPath, 16, 8, 0, 0xFFFF0000, 0xFF0000FF, 12},
  {"JPEG in memory", viewprobe.ImageData, jpeg, 16, 8, 0, 0xFFFF0000, 0xFF0000FF, 12},
}
DefineVirtualFileFromString(png, "logo.png")
cases[#cases + 1] = {"PNG as a virtual file", viewprobe.ImageFile, "logo.png", 6, 3, 1, 0x40102030, 0xFFA0B0C0, 4}
for _, c in ipairs(cases) do
  local w, h, alpha, pixels = c[2](c[3], 1, 1, c[9], 1)
  T.eq(w, c[4], c[1] .. ": width")
  T.eq(h, c[5], c[1] .. ": height")
  T.eq(alpha, c[6], c[1] .. ": alpha")
  near(pixels[1], c[7], c[1] .. ": left pixel")
  near(pixels[2], c[8], c[1] .. ": right pixel")
end

-- Broken data is refused with the host's code and a message that says what is wrong.
local broken = {
  {"truncated PNG", png:sub(1, 40), "PNG"},
  {"truncated JPEG", jpeg:sub(1, 200), "JPEG"},
  {"PNG with a damaged header", png:sub(1, 16) .. "\0\0\0\0" .. png:sub(21), "PNG"},
  {"text", "this is not a picture", "neither a PNG nor a JPEG"},
}
for _, c in ipairs(broken) do
  local w, code = viewprobe.ImageData(c[2])
  T.eq(w, nil, c[1] .. " gives no image")
  T.eq(code, 1350, c[1] .. ": error code")
  T.failsLike("^Not a readable PNG or JPEG image: %(memory%): " .. c[3], viewprobe.Fail, code)
  local path = dir .. "/broken.img"
  write(path, c[2])
  T.eq(select(2, viewprobe.ImageFile(path)), 1350, c[1] .. " as a file")
  T.failsLike("^Not a readable PNG or JPEG image: .*broken%.img: " .. c[3], viewprobe.Fail, 1350)
  T.failsLike('^Cannot load brush from ".*broken%.img": ' .. c[3], LoadBrush, nil, path)
end
T.eq(select(2, viewprobe.ImageFile(dir .. "/missing.png")), 1045, "a missing file")
T.failsLike('^Cannot open file ".*missing%.png"!', viewprobe.Fail, 1045)

-- Brushes load JPEG as well as PNG.
local j = LoadBrush(nil, jpegPath)
T.eq(BrushHasAlpha(j), false, "a JPEG brush is opaque")
near(ReadPixel(j, 1, 1), 0xFFFF0000, "JPEG brush, left")
near(ReadPixel(j, 14, 6), 0xFF0000FF, "JPEG brush, right")
FreeBrush(j)

-- Raster brushes a plugin makes: cleared, sized, freed; refusals for wrong sizes and unknown brushes.
T.eq(viewprobe.MakeBrush(7, 5, 4, 1), 0, "a numbered brush with alpha")
T.eq(ReadPixel(7, 4, 3), 0, "cleared to transparent")
local code, auto = viewprobe.MakeBrush(nil, 3, 2, 0)
T.eq(code, 0, "an automatic brush")
T.eq(ReadPixel(auto, 2, 1), 0xFF000000, "cleared to opaque black")
local rc, bw, bh = viewprobe.BrushSize(auto)
T.eq(rc * 10000 + bw * 100 + bh, 302, "its size")
T.eq(viewprobe.MakeBrush(8, 0, 5, 0), 1055, "width 0")
T.eq(viewprobe.MakeBrush(8, 5, 40000, 0), 1055, "too high")
T.eq(viewprobe.FreeBrush(7), 0, "freed")
T.eq(viewprobe.FreeBrush(7), 1055, "freed twice")
T.eq(viewprobe.BrushSize(7), 1055, "size of a freed brush")
T.eq(viewprobe.FreeBrush(auto), 0, "automatic brush freed")
T.eq(HeldMemory(), 0, "images and brushes hold nothing")
