-- The HTML view against hostile pages: files outside the page's folder (by "..",
-- absolute paths, file URLs, "//host", symbolic links), pipes, files too large,
-- pictures too large, style sheets importing each other, nesting without end,
-- huge spans and font sizes. Every page finishes with what it may show; links
-- out of the folder are not followed. Run again under strace (scripts/setup.sh
-- installs it), no file outside the folder is ever opened.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local help = os.getenv("KS_HELP_PAGES")
local straceChild = STRACE_CHILD -- set when the script runs again under strace

local root = data .. "/hostile"
local base, outside = root .. "/base", root .. "/outside"
local kTarget, kError = 0xFA000500, 0xFA000501
local green = ".t{background:#00ff00;height:120px}"

local function copy(from, to)
  local f = assert(io.open(from, "rb"))
  local bytes = f:read("a")
  f:close()
  T.writeFile(to, bytes)
end

if not straceChild then
  os.execute("rm -rf '" .. root .. "'")
  T.writeFile(base .. "/ok.css", green)
  T.writeFile(base .. "/self.css", '@import url(self.css);\n' .. green)
  T.writeFile(base .. "/b.css", '@import url(c.css);')
  T.writeFile(base .. "/c.css", '@import url(b.css);\n' .. green)
  T.writeFile(base .. "/ok.html", "<html><head><title>Inside</title></head><body>inside</body></html>")
  copy(help .. "/logo.png", base .. "/logo.png")
  T.writeFile(outside .. "/secret.css", green)
  T.writeFile(outside .. "/secret.html", "<html><head><title>Secret</title></head><body>secret</body></html>")
  copy(help .. "/logo.png", outside .. "/logo.png")
  -- A PNG header that claims 20000 × 20000 pixels.
  T.writeFile(base .. "/huge.png", "\137PNG\r\n\26\n\0\0\0\13IHDR\0\0\78\32\0\0\78\32\8\6\0\0\0" .. string.rep("\0", 64))
  -- 100 MB: a word at its start, then nothing (a sparse file).
  T.writeFile(base .. "/big.html", "<p>deep</p>")
  os.execute("truncate -s 100M '" .. base .. "/big.html'")
  os.execute("mkfifo '" .. base .. "/fifo'")
  for _, name in ipairs{"secret.css", "logo.png", "secret.html"} do
    local link = name:gsub("secret", "escape"):gsub("logo", "escape")
    os.execute("ln -s '../outside/" .. name .. "' '" .. base .. "/" .. link .. "'")
  end
end

local function page(body)
  return "<html><head><title>Hostile</title></head><body style='margin:0'>" .. body .. "</body></html>"
end
local function sheet(href) return '<link rel="stylesheet" href="' .. href .. '"><div class="t"></div>' end
local function image(src) return '<img style="display:block" src="' .. src .. '">' end
-- Links stacked in blocks 40 pixels high, each with its own target.
local links = {"file:///etc/passwd", "//host/x", "../outside/secret.html", outside .. "/secret.html", "escape.html",
               "ok.html"}
local linkPage = ""
for i, href in ipairs(links) do
  linkPage = linkPage .. '<a href="' .. href .. '" target="t' .. i .. '" style="display:block;height:40px">' .. i .. "</a>"
end

tiko.CreateApp([[<application><window id="main" title="HTML" width="420" height="300"><vgroup>
  <htmlview id="view"/></vgroup></window></application>]])
T.drain()

-- What the view shows at the page's top left: its files' colours, or white.
local function shown()
  local l, t = robot.Box("view")
  local rgb = robot.Pixel("main", l + 26, t + 26)
  local r, g, b = rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF
  if g > 0xC0 and r < 0x40 and b < 0x40 then return "green" end
  if b > 0xC0 and r < 0xC0 then return "picture" end
  if r > 0xF0 and g > 0xF0 and b > 0xF0 then return "white" end
  return string.format("%06X", rgb)
end

-- Pages from a file of the folder: what their style sheets and pictures show.
local function showFile(name, html)
  T.writeFile(base .. "/" .. name, html)
  tiko.Set("view", "File", base .. "/" .. name)
  T.drain()
end
local files = {
  {"a sheet inside", sheet("ok.css"), "green"},
  {"a picture inside", image("logo.png"), "picture"},
  {"a sheet importing itself", sheet("self.css"), "green"},
  {"two sheets importing each other", sheet("b.css"), "green"},
  {"a sheet by ..", sheet("../outside/secret.css"), "white"},
  {"a sheet by its path", sheet(outside .. "/secret.css"), "white"},
  {"a sheet by a file URL", sheet("file://" .. outside .. "/secret.css"), "white"},
  {"a sheet on a host", sheet("//host/secret.css"), "white"},
  {"a sheet through a link out", sheet("escape.css"), "white"},
  {"a sheet imported from outside", '<style>@import url(../outside/secret.css);</style><div class="t"></div>', "white"},
  {"a sheet of 100 MB", sheet("big.html"), "white"},
  {"a picture by ..", image("../outside/logo.png"), "picture-not"},
  {"a picture through a link out", image("escape.png"), "picture-not"},
  {"a picture from a pipe", image("fifo"), "picture-not"},
  {"a picture of 100 MB", image("big.html"), "picture-not"},
  {"a picture of 20000 × 20000", image("huge.png"), "picture-not"},
  {"system files", sheet("/etc/hostname") .. image("/etc/passwd"), "white"},
}
for i, case in ipairs(files) do
  showFile("page" .. i .. ".html", page(case[2]))
  T.eq(shown(), case[3]:gsub("picture%-not", "white"), case[1])
end

if straceChild then
  -- The links out are clicked too, then the run ends: the parent reads what was opened.
  showFile("links.html", page(linkPage))
  for i = 1, #links - 1 do
    robot.Point("view", 30, 20 + 40 * (i - 1))
    T.drain()
  end
  tiko.FreeApp()
  return
end

-- A page given as text reads no files at all, wherever they are.
for _, body in ipairs{sheet("file://" .. base .. "/ok.css"), sheet(base .. "/ok.css"), image(base .. "/logo.png")} do
  tiko.Set("view", "Contents", page(body))
  T.drain()
  T.eq(shown(), "white", "a page given as text: " .. body)
end

-- Links out of the folder are not followed; the script sees their target and why.
showFile("links.html", page(linkPage))
for i, href in ipairs(links) do
  robot.Point("view", 30, 20 + 40 * (i - 1))
  T.drain()
  T.eq(robot.Get("view", kTarget, "text"), "t" .. i, href .. ": the target is seen")
  if i < #links then
    T.eq(tiko.Get("view", "Title"), "Hostile", href .. ": the page stays")
    T.eq(tiko.Get("view", "URL"), "file://" .. base .. "/links.html", href .. ": the URL stays")
    T.ok(robot.Get("view", kError, "text"):find("Cannot load", 1, true), href .. ": why")
  else
    T.eq(tiko.Get("view", "Title"), "Inside", "a link inside the folder is followed")
  end
end

-- Pages that nest without end, or ask for huge sizes: each finishes, shows its text,
-- and says so when it was cut.
local function descendants(n) return string.rep("<div>", n) .. "<span>deep</span>" .. string.rep("</div>", n) end
local pages = {
  {"10,000 nested tables", string.rep("<table><tr><td>", 10000) .. "deep", true},
  {"25 nested tables", string.rep("<table><tr><td>", 25) .. "deep", true},
  {"10,000 nested divs", string.rep("<div>", 10000) .. "deep", true},
  {"100,000 nested spans among stray end tags", string.rep("<span></i>", 100000) .. "deep", true},
  {"a huge colspan", '<table><tr><td colspan="2147483647">deep</td><td rowspan="2147483647">x</td></tr></table>', false},
  {"a huge font size", '<p style="font-size:999999999px">deep</p><p style="font-size:2147483647pt">x</p>', false},
  {"a descendant selector failing at its top",
   "<style>nav div div div div div div div div div div span{color:red}</style>" .. descendants(40), false},
}
for _, case in ipairs(pages) do
  tiko.Set("view", "Contents", page(case[2]))
  T.drain()
  T.eq(tiko.DoMethod("view", "Search", "deep", "0"), 1, case[1] .. ": its text is shown")
  T.eq(tiko.DoMethod("view", "Search", "not shown whole", "0"), case[3] and 1 or 0, case[1] .. ": the note")
end
-- A page of 100 MB: its start is shown, with the note.
tiko.Set("view", "File", base .. "/big.html")
T.drain()
T.eq(tiko.DoMethod("view", "Search", "deep", "0"), 1, "a page of 100 MB: its start is shown")
T.eq(tiko.DoMethod("view", "Search", "not shown whole", "0"), 1, "a page of 100 MB: the note")
T.ok(#tiko.Get("view", "Contents") < 4 << 20, "a page of 100 MB is not read whole")
tiko.FreeApp()

-- The same pages and clicks under strace: nothing outside the folder is opened.
do
  local log = root .. "/opened.log"
  local script = debug.getinfo(1, "S").source:sub(2)
  -- The leak check cannot run under ptrace; the run above checked the same pages for leaks.
  local code, out = T.runHost(string.format("STRACE_CHILD = true; dofile(%q)", script), "",
                              "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=open,openat -o '" .. log .. "'")
  T.eq(code, 0, "the run under strace ends normally: " .. out)
  local f = assert(io.open(log))
  local opened = f:read("a")
  f:close()
  T.ok(opened:find(base .. "/ok.css", 1, true), "strace saw the sheet inside the folder opened")
  for _, path in ipairs{outside, "/etc/passwd", "/etc/hostname", "/host/"} do
    T.ok(not opened:find('"' .. path, 1, true), "nothing opened at " .. path)
  end
end
print("htmlview_hostile: ok")
