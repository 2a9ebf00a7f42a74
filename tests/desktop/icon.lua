-- The application's icon file on the desktop: a PNG and a JPEG picture
-- become the icon of the application's windows (the window manager reads
-- it from the window's _NET_WM_ICON property: width, height, then ARGB
-- pixels); a file that holds no picture leaves the window with whatever the
-- desktop gives windows without an icon.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

local png, jpeg, text = data .. "/icon_test.png", data .. "/icon_test.jpg", data .. "/icon_test.txt"
CreateBrush(1, 16, 12, 0xFF00FF00)
SaveBrush(1, png)
CreateBrush(2, 24, 20, 0xFF0000FF)
SaveBrush(2, data .. "/icon_test_blue.png")
T.eq(os.execute(string.format("convert %s/icon_test_blue.png -quality 100 %s", data, jpeg)), true, "the JPEG was made")
local f = assert(io.open(text, "w"))
f:write("no picture here")
f:close()

-- The icon property's first words, or nil when the window has none.
local function icon_words(id)
  local p = assert(io.popen("xprop -id " .. id .. " -f _NET_WM_ICON 32c ' = $0+' _NET_WM_ICON"))
  local out = p:read("a")
  p:close()
  local width, height, first = out:match("=%s*(%d+),%s*(%d+),%s*(%d+)")
  if not width then return nil end
  return tonumber(width), tonumber(height), tonumber(first)
end

local cases = {
  {png, {16, 12, 0xFF00FF00}},
  {jpeg, {24, 20, "blue"}},
  {text, nil},
}
for _, case in ipairs(cases) do
  tiko.CreateApp(string.format([[
<application icon="%s">
  <window id="main" title="Icon"><vgroup><button>Press me</button></vgroup></window>
</application>]], case[1]))
  local id = D.window("main")
  local w, h, first = icon_words(id)
  if not case[2] then
    T.ok(w ~= 16 and w ~= 24, case[1] .. " gives no picture of ours")
  else
    T.eq(w, case[2][1], case[1] .. " width")
    T.eq(h, case[2][2], case[1] .. " height")
    if case[2][3] == "blue" then
      -- JPEG is lossy: the pixel is opaque and blue above all.
      T.eq(first >> 24, 0xFF, "opaque")
      T.ok((first & 0xFF) > 200 and ((first >> 16) & 0xFF) < 40, string.format("blue, got %08x", first))
    else
      T.eq(first, case[2][3], case[1] .. " first pixel")
    end
  end
  tiko.FreeApp()
end
