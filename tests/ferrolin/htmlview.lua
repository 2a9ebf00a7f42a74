-- The HTML view: the add-on version check, pages from files, URLs and text,
-- links followed by a click through the host's loop, the history (back,
-- forward, a new link discarding the forward entries, clearing), pages that
-- cannot be loaded, Search, scrolling, and a picture of a page with every
-- kind of content.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local help = os.getenv("KS_HELP_PAGES")

-- Small pages written here: each starts with a block link at its top, where a click lands.
local dir = data .. "/htmlview"
local function page(name, title, body)
  T.writeFile(dir .. "/" .. name, "<html><head><title>" .. title .. "</title></head><body>" .. body .. "</body></html>")
end
local function link(href, target)
  return '<a href="' .. href .. '"' .. (target and (' target="' .. target .. '"') or "") ..
         ' style="display:block;height:40px">go to ' .. href .. '</a>'
end
page("a.html", "Page A", link("b.html", "side") .. "<p>first page</p>")
page("b.html", "Page B", link("sub/c.html") .. "<p>second page</p>")
page("sub/c.html", "Page C", link("../a.html") .. "<p>third page</p>")
page("d.html", "Page D", "<p>a page reached only by a new link</p>")
local url = function(name) return "file://" .. dir .. "/" .. name end

-- The version check: an add-on older than 12.5, or none, refuses the description.
local function view(attrs)
  return '<application><window id="main" title="HTML" width="420" height="300"><vgroup>' ..
         '<htmlview id="view" ' .. (attrs or "") .. '/></vgroup></window></application>'
end
for _, case in ipairs{
  {1, 12, 4, "This program needs at least HTMLview.mcc 12.5!"},
  {0, 13, 4, "This program needs at least HTMLview.mcc 12.5!"},
  {1, 12, 5, nil},
} do
  robot.SetAddOn("HTMLview.mcc", case[1], case[2], case[3])
  if case[4] then
    T.fails(case[4], tiko.CreateApp, view())
  else
    tiko.CreateApp(view())
    tiko.FreeApp()
  end
end
robot.SetAddOn("HTMLview.mcc", 1, 13, 4)

local events = {}
InstallEventHandler{Ferrolin = function(msg)
  events[#events + 1] = msg.attribute .. "=" .. tostring(msg.triggervalue)
end}
local drain = T.drain
local function took()
  local got = table.concat(events, " ")
  events = {}
  return got
end
local function state()
  return string.format("%s back=%d forward=%d", tiko.Get("view", "Title"), tiko.Get("view", "CanGoBack"),
                       tiko.Get("view", "CanGoForward"))
end
local kTarget, kError = 0xFA000500, 0xFA000501

-- A file given at creation is the first page; its link, clicked, is reported with its URL and target.
tiko.CreateApp(view('file="' .. dir .. '/a.html" notify="CanGoBack;CanGoForward"'))
drain()
T.eq(state(), "Page A back=0 forward=0", "the file given at creation")
T.eq(tiko.Get("view", "File"), dir .. "/a.html", "File reads back as given")
T.eq(tiko.Get("view", "URL"), url("a.html"), "a file is shown through its file URL")
took()
robot.Point("view", 30, 20)
drain()
T.eq(state(), "Page B back=1 forward=0", "after the click")
T.eq(tiko.Get("view", "URL"), url("b.html"), "the link's URL, resolved against the page")
T.eq(robot.Get("view", kTarget, "text"), "side", "the link's target")
T.eq(took(), "CanGoBack=1", "the back flag notifies")
robot.Point("view", 30, 20)
drain()
T.eq(state(), "Page C back=1 forward=0", "a link into a folder")
T.eq(tiko.Get("view", "URL"), url("sub/c.html"), "the URL of a link into a folder")
T.eq(robot.Get("view", kTarget, "text"), "", "a link without a target")
-- Without memory for the link's copy or its history item, the link is not followed.
for _, tag in ipairs{"newlink", "historyitem"} do
  FailAllocation(1, tag)
  robot.Point("view", 30, 20)
  drain()
  FailAllocation(0)
  T.eq(state(), "Page C back=1 forward=0", tag .. " failed: nothing changed")
  T.eq(tiko.Get("view", "URL"), url("sub/c.html"), tag .. " failed: the page stays")
end

-- Back twice, then a new link: the two forward entries go and forward is no longer possible.
tiko.DoMethod("view", "GoBack")
T.eq(state(), "Page B back=1 forward=1", "one step back")
tiko.DoMethod("view", "GoBack")
T.eq(state(), "Page A back=0 forward=1", "two steps back")
drain()
T.eq(took(), "CanGoForward=1 CanGoBack=0", "the flags notify on every change")
-- Back on the first item changes nothing.
tiko.DoMethod("view", "GoBack")
T.eq(state(), "Page A back=0 forward=1", "back on the first item")
T.eq(tiko.Get("view", "URL"), url("a.html"), "the first page stays")
tiko.DoMethod("view", "GoForward")
T.eq(state(), "Page B back=1 forward=1", "forward again")
tiko.DoMethod("view", "GoBack")
tiko.Set("view", "URL", url("d.html"))
T.eq(state(), "Page D back=1 forward=0", "a new link after going back")
tiko.DoMethod("view", "GoForward")
T.eq(state(), "Page D back=1 forward=0", "no forward entries are left")
tiko.DoMethod("view", "GoBack")
T.eq(state(), "Page A back=0 forward=1", "back from the new link is the page it was followed from")
drain()
took()

-- ClearHistory: a blank page, and neither direction is possible.
tiko.DoMethod("view", "ClearHistory")
T.eq(tiko.Get("view", "Contents"), "<html><head></head><body></body></html>", "the blank page")
T.eq(state(), " back=0 forward=0", "after ClearHistory")
drain()
T.eq(took(), "CanGoForward=0", "the flag that changed notifies")
tiko.DoMethod("view", "GoBack")
T.eq(tiko.Get("view", "Contents"), "<html><head></head><body></body></html>", "nothing to go back to")

-- Pages that cannot be shown say why, on the page and to the robot.
for _, case in ipairs{
  {dir .. "/nothing.html", "Cannot load " .. dir .. "/nothing.html: No such file or directory"},
  {"file://" .. dir .. "/nothing.html", "Cannot load file://" .. dir .. "/nothing.html: No such file or directory"},
  {"https://example.invalid/page.html",
   'Cannot load https://example.invalid/page.html: only file URLs and paths can be loaded, not "https:"'},
  {"file://otherhost/x.html", "Cannot load file://otherhost/x.html: files on other hosts cannot be loaded"},
  {dir, "Cannot load " .. dir .. ": not a file"},
} do
  tiko.Set("view", "URL", case[1])
  T.eq(tiko.Get("view", "Title"), "Page not loaded", case[1] .. ": title")
  T.eq(robot.Get("view", kError, "text"), case[2], case[1] .. ": reason")
  T.ok(tiko.Get("view", "Contents"):find(case[2], 1, true), case[1] .. ": the reason is on the page")
end
tiko.Set("view", "URL", dir .. "/a.html")
T.eq(robot.Get("view", kError, "text"), "", "a page that loads has no reason")
T.eq(tiko.Get("view", "Title"), "Page A", "a plain path loads")

-- Search: forwards, backwards, by case, and the end of the matches.
tiko.Set("view", "Contents", "<html><body><p>Apple pie.</p><p>An apple a day.</p>" ..
  string.rep("<p>filler line</p>", 40) .. "<p>Last APPLE here.</p></body></html>")
local top = 0x80425200 -- the view's position on the page
for i, case in ipairs{
  {"apple", "0", 1},
  {"apple", "0", 1},
  {"apple", "0", 1},
  {"apple", "0", 0},               -- no further match: nothing found, the last match stays
  {"apple", "Backwards", 1},
  {"APPLE", "CaseSensitive;Backwards", 0},
  {"Apple", "CaseSensitive;Backwards", 1},
  {"day. filler", "0", 0},          -- the text between paragraphs holds no space
  {"an apple a", "0", 1},
  {"", "0", 0},
} do
  T.eq(tiko.DoMethod("view", "Search", case[1], case[2]), case[3], "search " .. i)
  if i == 3 then T.ok(robot.Get("view", top) > 0, "the last match scrolled the view down") end
end

-- Reload reads the file again; Contents shows text.
tiko.Set("view", "URL", url("a.html"))
page("a.html", "Page A again", "<p>changed</p>")
tiko.DoMethod("view", "Reload")
T.eq(tiko.Get("view", "Title"), "Page A again", "Reload reads the page again")

-- Scrolling: wheel and keys move the page, never past its ends.
tiko.Set("view", "Contents", "<html><body>" .. string.rep("<p>line</p>", 100) .. "</body></html>")
drain()
T.eq(robot.Get("view", top), 0, "a new page starts at its top")
robot.Wheel("view", 1)
drain()
local notch = robot.Get("view", top)
T.ok(notch >= 30 and notch <= 60, "a wheel notch scrolls three lines of text: " .. notch)
robot.Wheel("view", 1)
drain()
T.eq(robot.Get("view", top), 2 * notch, "two wheel steps down")
robot.Key("view", "up")
drain()
T.eq(robot.Get("view", top), 2 * notch - notch // 3, "the up key goes one line, a third of a notch")
robot.Key("view", "space")
drain()
T.ok(robot.Get("view", top) > 200, "space goes a page down")
robot.Wheel("view", -100)
drain()
T.eq(robot.Get("view", top), 0, "the wheel stops at the top")
tiko.FreeApp()

-- A page with a heading, mixed styles, a list, a table, a link and an image, for a person to read.
tiko.CreateApp([[<application><window id="main" title="Help" width="560" height="520"><vgroup>
  <htmlview id="view" url="file://]] .. help .. [[/index.html"/></vgroup></window></application>]])
drain()
T.eq(tiko.Get("view", "Title"), "Help: Contents", "the example's first page")
T.ok(robot.Screenshot(data .. "/htmlview_page.png", "main"), "the picture of the page")
-- The image is drawn: a pixel of its blue circle, near the view's top left.
local l, t = robot.Box("view")
local rgb = robot.Pixel("main", l + 34, t + 34)
T.ok(rgb & 0xFF >= 0xC0 and (rgb >> 16) < 0xC0, string.format("the logo is drawn (pixel %06X)", rgb))
tiko.FreeApp()
print("htmlview: " .. data .. "/htmlview_page.png")
