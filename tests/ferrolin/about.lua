-- The application method AboutFerrolin through the host's loop and the robot:
-- the window with its two pages, the About text's lines in order, the logo
-- decoded from the plugin's data at exactly its size, the same window opened
-- again by a second call and after closing (its pages as they were), and the
-- logo area neither growing nor shrinking with the window.
-- Arguments: the committed logo PNG, the folder the screenshots go to.
local T = dofile(os.getenv("KS_TESTLIB"))
local logoFile, folder = ...
assert(logoFile and folder, "the logo file and the screenshot folder")
os.execute("mkdir -p '" .. folder .. "'")

Require("robot")
Require("ferrolin")

local WIN_TITLE, WIN_OPEN, FLOAT_TEXT, ACTIVE_PAGE = 0x8042AD3D, 0x80428AA0, 0x8042D16A, 0x80424199

local settle = T.settle

tiko.CreateApp([[<application id="app"><window id="win" title="Main"><vgroup>
  <button id="go">About</button></vgroup></window></application>]])
settle()
T.eq(HeldMemory("aboutlogo"), 0, "no logo before the first call")
tiko.DoMethod("app", "AboutFerrolin")
settle()
local about = robot.Object("AboutFerrolin")
T.ok(about, "the window exists")
T.eq(robot.Get(about, WIN_TITLE, "text"), "About Ferrolin", "its title")
T.eq(robot.Get(about, WIN_OPEN), 1, "it is open")
T.eq(HeldMemory("aboutlogo"), 1, "the decoded logo is kept")

-- ---------------------------------------------------------------- the text
local text = robot.Get(robot.Object("AboutFerrolinText"), FLOAT_TEXT, "text")
local C = "\27c"
T.inOrder(text, {
  C .. "\27b\27uFerrolin 1.2\27n\n",
  C .. "\27i",                                    -- the slogan in italics
  C .. "Copyright (C) ",                          -- the rights line
  C .. "Platform: Linux [",
  C .. "Build date: ",
  C .. string.rep("-", 29) .. "\n",
  C .. "Questions, bugs and ideas:\n",
  C .. string.rep("-", 29) .. "\n",
  C .. "Thanks to\n",
  C .. string.rep("-", 29) .. "\n",
  C .. "This software uses the Kestrune\n",
  C .. "widget layer (libtoolkit) with its\n",
})
for line in text:gmatch("([^\n]*)\n") do
  T.eq(line:sub(1, 2), C, "every line is centred: " .. line)
end
T.ok(text:find(C .. "Build date: %d%d%.%d%d%.%d%d\n"), "the build date as dd.mm.yy")
for _, library in ipairs{"expat", "cairo", "pango", "FreeType", "fontconfig", "SDL2", "litehtml", "zlib", "libpng"} do
  T.ok(text:find(library, 1, true), "the notices name " .. library)
end

-- ---------------------------------------------------------------- the logo
local l, t, w, h = robot.Box("AboutFerrolinLogo")
T.eq(w .. "x" .. h, "320x203", "the logo area has the logo's size")
-- The window shows the committed PNG's pixels (decoded by the host from the plugin's data).
local png = LoadBrush(nil, logoFile)
T.eq(table.concat({GetBrushSize(png)}, "x"), "320x203", "the committed logo is 320 x 203")
for _, at in ipairs{{0, 0}, {160, 100}, {60, 120}, {200, 80}, {319, 202}} do
  T.eq(string.format("%06X", robot.Pixel("AboutFerrolin", l + at[1], t + at[2])),
       string.format("%06X", ReadPixel(png, at[1], at[2]) & 0xFFFFFF), "logo pixel " .. at[1] .. "," .. at[2])
end
FreeBrush(png)
T.ok(robot.Screenshot(folder .. "/about.png", "AboutFerrolin") == 1, "screenshot of the About page")

-- The logo area neither grows nor shrinks with the window.
for _, size in ipairs{{700, 520}, {100, 80}} do
  robot.Resize("AboutFerrolin", size[1], size[2])
  settle()
  local _, _, lw, lh = robot.Box("AboutFerrolinLogo")
  T.eq(lw .. "x" .. lh, "320x203", "the logo keeps its size in a window resized to " .. size[1] .. "x" .. size[2])
end

-- The License page, then a second call: the same window, still on that page.
local pages = robot.Object("AboutFerrolinPages")
robot.Set(pages, ACTIVE_PAGE, 1)
settle()
T.ok(robot.Screenshot(folder .. "/about-license.png", "AboutFerrolin") == 1, "screenshot of the License page")
tiko.DoMethod("app", "AboutFerrolin")
settle()
T.eq(robot.Object("AboutFerrolin"), about, "a second call opens the same window")
T.eq(robot.Get(about, WIN_OPEN), 1, "still open")
-- Closing only closes it; the next call opens it again with its pages as they were.
robot.Close("AboutFerrolin")
settle()
T.eq(robot.Get(about, WIN_OPEN), 0, "the close request closed it")
T.eq(robot.Object("AboutFerrolin"), about, "it stays in memory")
tiko.DoMethod("app", "AboutFerrolin")
settle()
T.eq(robot.Get(about, WIN_OPEN), 1, "opened again")
T.eq(robot.Get(pages, ACTIVE_PAGE), 1, "on the page it showed")
T.eq(HeldMemory("aboutlogo"), 1, "the logo was decoded once")
-- The buttons reach the widget layer's own About and settings (which answer nothing here).
robot.Click({window = "AboutFerrolin", label = "About MUI..."})
robot.Click({window = "AboutFerrolin", label = "MUI settings..."})
settle()
T.eq(robot.Get(about, WIN_OPEN), 1, "the buttons leave the window open")
T.pictures(folder, {"about.png", "about-license.png"})

-- A new application gets a new window; the decoded logo stays until the library is freed.
tiko.FreeApp()
tiko.CreateApp([[<application id="app"><window id="win" title="Again"><vgroup>
  <button id="go">About</button></vgroup></window></application>]])
settle()
tiko.DoMethod("app", "AboutFerrolin")
settle()
T.eq(robot.Get(robot.Object("AboutFerrolin"), WIN_OPEN), 1, "the About window of the new application")
T.eq(HeldMemory("aboutlogo"), 1, "still one logo")
tiko.FreeApp()
