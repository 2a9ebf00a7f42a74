-- The PDF viewer's keys, mouse and search, driven by the robot on a document
-- this test writes: the page takes the keyboard from a click and from Escape
-- in the search field; the zoom keys; search forwards and back with marks
-- that follow the zoom, and a word not found clears them; Back and Forward
-- over link and bookmark jumps; Reload; closed bookmark folders stay closed;
-- selecting the page's text and copying it; the bookmark pane only with bookmarks. Argument: the viewer.
local T = dofile(os.getenv("KS_TESTLIB"))
local viewer = ...
Require("ferrolin")
Require("robot")
local F = dofile("pdfview_files.lua")
local files = F.write(os.getenv("KS_TEST_DATA") .. "/pdfview_keys")

local V
local function open(file)
  tiko.Set("path", "Text", file)
  robot.Key("path", "return")
  T.settle()
  T.eq(V.file, file, "opened " .. file)
end
local function key(target, name, mods)
  robot.Key(target, name, mods)
  T.settle()
end

-- Ctrl+F gives the search field the keys, Escape gives them back to the page; so does a click on the page.
local function focus()
  key("main", "f", "control")
  T.eq(tiko.Get("main", "ActiveObject"), "find", "Ctrl+F: the search field")
  key("find", "escape")
  T.eq(tiko.Get("main", "ActiveObject"), "page", "Escape: the page")
  key("main", "f", "control")
  robot.Point("page", 200, 200)
  T.settle()
  T.eq(tiko.Get("main", "ActiveObject"), "page", "a click on the page: the page")
  key("page", "pagedown")
  T.eq(V.page .. " " .. tiko.Get("find", "Text"), "2 ", "PageDown went to the page, not the field")
  key("page", "home")
end

-- Each zoom key from the zoom before it.
local function zoom()
  local cases = {
    {"=", "control", 1.25},
    {"+", "control shift", 1.5},
    {"+", "control", 2},
    {"-", "control", 1.5},
    {"=", "control shift", 2}, -- Ctrl++ where "+" is Shift with "="
    {"0", "control", 1},
  }
  for _, c in ipairs(cases) do
    key("page", c[1], c[2])
    T.eq(V.zoom, c[3], c[2] .. "+" .. c[1])
  end
  T.eq(tiko.Get("zoominfo", "Text"), "100 %", "the status bar's zoom")
end

-- The middle of the first mark of the match shown, in the window.
local function markPlace()
  local r = V.matches[V.match].rects[1]
  local l, t = robot.Box("page")
  return l + V.left - V.scrollx + r.x + r.w // 2, t + 16 - V.scrolly + r.y + r.h // 2
end

-- "alpha" is on pages 1 and 3: Return, F3 and Ctrl+G go forwards, Shift+F3 and Shift+Return back.
local function search()
  key("main", "f", "control")
  robot.Type("find", "alpha")
  local steps = {
    {"find", "return", nil, 1, 1},
    {"main", "f3", nil, 2, 3},
    {"main", "f3", "shift", 1, 1},
    {"main", "g", "control", 2, 3},
    {"find", "return", "shift", 1, 1},
    {"find", "return", "shift", 2, 3},
  }
  for n, s in ipairs(steps) do
    key(s[1], s[2], s[3])
    T.eq(string.format("%d %d %s", V.match, V.page, tiko.Get("message", "Text")),
         string.format('%d %d "alpha": match %d of 2', s[4], s[5], s[4]), "search step " .. n)
  end
  -- The marks follow the zoom: twice the zoom, twice the place and size on the page.
  local before = V.matches[V.match].rects[1]
  key("page", "=", "control")
  key("page", "=", "control")
  key("page", "+", "control")
  T.eq(V.zoom, 2, "zoomed to 200 %")
  local after = V.matches[V.match].rects[1]
  for _, f in ipairs({"x", "y", "w", "h"}) do
    T.ok(math.abs(after[f] - 2 * before[f]) <= 3, string.format("the mark's %s at 200 %%: %d, at 100 %%: %d", f,
                                                                 after[f], before[f]))
  end
  key("page", "0", "control")
  local x, y = markPlace()
  local lit = robot.Pixel("main", x, y)
  -- A word not found: said, and the marks gone from the screen.
  tiko.Set("find", "Text", "nowhere")
  key("find", "return")
  T.eq(tiko.Get("message", "Text"), '"nowhere" not found', "not found said")
  T.eq(#V.matches, 0, "no matches kept")
  T.ok(robot.Pixel("main", x, y) ~= lit, string.format("the mark at %d, %d is gone from the screen", x, y))
end

-- Back and Forward over a link's and a bookmark's jumps; pages stepped by keys are no jumps.
local function history()
  key("page", "home")
  local link = V.links[1]
  T.ok(link, "the first page has its link")
  robot.Point("page", V.left + link.x + link.w // 2, 16 + link.y + link.h // 2)
  T.settle()
  T.eq(V.page, 3, "the link went to page 3")
  key("main", "left", "alt")
  T.eq(V.page, 1, "Alt+Left: back on page 1")
  key("main", "right", "alt")
  T.eq(V.page, 3, "Alt+Right: forward to page 3")
  robot.Click("tbback")
  T.settle()
  T.eq(V.page, 1, "the toolbar's Back")
  T.eq(tiko.Get("tbback", "Disabled"), 1, "nothing more to go back to")
  robot.Row("marks", 1, 0) -- "Summary", under "Start"
  T.settle()
  T.eq(V.page, 3, "the bookmark went to page 3")
  key("page", "pageup")
  key("main", "left", "alt")
  T.eq(V.page, 1, "Back returns to the page the bookmark left, not the one PageUp left")
  T.eq(tiko.Get("tbforward", "Disabled"), 0, "Forward can go again")
end

-- Reload keeps the page: F5, Ctrl+R, and the open file chosen again in the requester.
local function reload()
  key("page", "pagedown")
  local cases = {
    {function() key("main", "f5") end, "F5"},
    {function() key("main", "r", "control") end, "Ctrl+R"},
    {function()
       robot.Answer("text", files.sample)
       robot.Menu("open")
       T.settle()
     end, "the file chosen again"},
  }
  for _, c in ipairs(cases) do
    local doc = V.doc
    c[1]()
    T.eq(string.format("%s %d %d", V.file, V.page, V.doc), string.format("%s 2 %d", files.sample, doc + 1),
         c[2] .. ": read again, on the same page")
  end
end

-- A folder closed over the lit bookmark stays closed as the pages turn, its row lit instead; the viewer stays.
local function folders()
  key("page", "end")
  T.eq(tiko.Get("marks", "Active"), "bm2", "page 3: Summary lit")
  tiko.DoMethod("marks", "Close", "bm1")
  T.settle()
  T.eq(V.page .. " " .. tiko.Get("marks", "Active"), "3 bm1", "closing Start: no jump, the folder lit")
  key("page", "pageup")
  key("page", "pagedown")
  T.eq(V.page .. " " .. tiko.Get("marks", "Active"), "3 bm1", "paging back into Summary's page: the folder stays closed")
end

-- Ctrl+A selects the page's text, drawn as a band; Ctrl+C puts it on the clipboard. In the search field
-- the keys stay the field's own.
local function selection()
  key("page", "home")
  robot.Point("page", 30, 300)
  T.settle()
  local l, t = robot.Box("page")
  local function firstLine() -- the middle of the page's first line of text on the screen
    local r = V.selection.rects[1]
    return l + V.left - V.scrollx + r.x + r.w // 2, t + 16 - V.scrolly + r.y + r.h // 2
  end
  key("page", "a", "control")
  T.eq(tiko.Get("message", "Text"), #(F.words[1] .. "Page 1 of the sample.") + 2 .. " characters selected",
       "the page's characters selected")
  local x, y = firstLine()
  local banded = robot.Pixel("main", x, y)
  key("page", "c", "control")
  local copied = GetClipboardText()
  T.ok(copied:find(F.words[1], 1, true) and copied:find("Page 1 of the sample.", 1, true), "copied: " .. copied)
  key("main", "f", "control")
  tiko.Set("find", "Text", "field text")
  key("find", "a", "control")
  key("find", "c", "control")
  T.eq(GetClipboardText(), "field text", "Ctrl+A, Ctrl+C in the search field copy the field's text")
  -- Another page shown and back: the band is on its page only; a new document has none.
  key("find", "escape")
  key("page", "pagedown")
  key("page", "pageup")
  T.eq(robot.Pixel("main", x, y), banded, "the band again on its page")
  open(files.sample)
  T.ok(robot.Pixel("main", x, y) ~= banded, "a document opened: no band")
end

-- The bookmark pane shows only for a document with bookmarks.
local function pane()
  T.eq(tiko.Get("marks", "Hide"), 0, "bookmarks: the pane shows")
  local wide = tiko.Get("page", "Width")
  open(files.title)
  T.eq(tiko.Get("marks", "Hide"), 1, "no bookmarks: no pane")
  T.ok(tiko.Get("page", "Width") > wide, "the page area takes the room")
end

PDFVIEW_STEPS = function()
  V = pdfview
  open(files.sample)
  focus()
  zoom()
  search()
  history()
  reload()
  folders()
  selection()
  pane()
  local failed = 0 -- requesters of callbacks that failed (the plugin's own, titled "Ferrolin")
  for _, r in ipairs(robot.Requests()) do if r.title == "Ferrolin" then failed = failed + 1 end end
  T.eq(failed, 0, "no callback error")
end
dofile(viewer)
