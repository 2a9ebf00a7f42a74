-- The pageview in its four modes, driven through the host's loop with the
-- robot: clicks on tabs, list rows and the cycle gadget, keys, Active with its
-- special values, notifications, Append/Insert/Remove/GetPageID/Pages at run
-- time, titles and icons set later, the older toolkit's refusals, and
-- pictures of every mode with the selector on top and on the left.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA") or "/tmp"

local kListActive, kCycleActive, kRegisterHover, kRegisterTabRows = 0x8042391C, 0x80421788, 0xFA000153, 0xFA000154
local kTabBox = 0xFA000159
local kLabel = 0xFA000002 -- the layer's visible text: the cycle's active entry
local red = 9
CreateBrush(red, 12, 12, 0xFFE02020)

local events = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "Active" then events[#events + 1] = msg.id .. " " .. tostring(msg.triggervalue) end
end}
local function settle()
  T.drain()
  local seen = table.concat(events, ", ")
  events = {}
  return seen
end

local function app(mode, extra, pages)
  tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Pages %s">
    <vgroup>
      <pageview id="pages" mode="%s" %s notify="Active">%s</pageview>
    </vgroup>
  </window>
</application>]], mode, mode, extra or "", pages or [[
        <vgroup id="p0" title="General" color="#E0E0E0"><rectangle id="r0" height="6"/><button id="b0">First page</button><text>Some words</text></vgroup>
        <vgroup id="p1" title="Colours" color="#D0E0D0"><rectangle id="r1" height="6"/><button id="b1">Second page</button></vgroup>
        <vgroup id="p2" title="Sound" color="#D0D0E8"><rectangle id="r2" height="6"/><button id="b2">Third page</button></vgroup>]]))
  settle()
end

-- The box of tab i inside the register (left, top, width, height).
local function tab(i)
  local w = robot.Object("pages")
  return robot.Method(w, kTabBox, i, 0), robot.Method(w, kTabBox, i, 1), robot.Method(w, kTabBox, i, 2),
         robot.Method(w, kTabBox, i, 3)
end
local function clickTab(i)
  local x, y, w, h = tab(i)
  T.ok(w > 0, "tab " .. i .. " exists")
  robot.Point("pages", x + w // 2, y + h // 2)
end

-- The page on show, by the colour of its background (each page has its own).
local pageColours = {0xE0E0E0, 0xD0E0D0, 0xD0D0E8}
local function shown()
  for i, colour in ipairs(pageColours) do
    local l, t, w, h = robot.Box("r" .. (i - 1))
    if robot.Pixel("main", l + w // 2, t + h // 2) == colour then return i - 1 end
  end
end

-- Active's special values, clamped at both ends.
app("Tabs")
local activeCases = {
  {"Last", 2}, {"Next", 2}, {"First", 0}, {"Prev", 0}, {"Next", 1}, {1, 1}, {"Prev", 0}, {2, 2},
}
for _, case in ipairs(activeCases) do
  tiko.Set("pages", "Active", case[1])
  T.eq(tiko.Get("pages", "Active"), case[2], "Active " .. tostring(case[1]))
end
settle()
T.eq(tiko.Get("pages", "Pages"), 3, "Pages counts the pages")
T.fails([[Attribute "Pages" not recognized for this class!]], function() tiko.Set("pages", "Pages", 5) end)

-- GetPageID: Last, Active, First, an index, out of range.
tiko.Set("pages", "Active", 1)
local idCases = {{"Last", "p2"}, {"Active", "p1"}, {"First", "p0"}, {1, "p1"}, {5, "(none)"}, {-7, "(none)"}}
for _, case in ipairs(idCases) do
  T.eq(tiko.DoMethod("pages", "GetPageID", case[1]), case[2], "GetPageID " .. tostring(case[1]))
end
settle()

-- Tabs: a click on a tab shows its page and notifies once; keys step through the pages.
clickTab(2)
T.eq(settle(), "pages 2", "a click on the third tab notifies once")
T.eq(tiko.Get("pages", "Active"), 2, "and shows that page")
T.eq(shown(), 2, "the third page's button is on show")
local keyCases = {
  {"pageup", "control", 1}, {"pageup", "control", 0}, {"pageup", "control", 0}, {"pagedown", "control", 1},
  {"tab", "control", 2}, {"tab", "control", 0}, {"tab", "control shift", 2}, {"pagedown", nil, 2},
}
for _, case in ipairs(keyCases) do
  robot.Key("pages", case[1], case[2])
  settle()
  T.eq(tiko.Get("pages", "Active"), case[3], "key " .. case[1] .. " with " .. tostring(case[2]))
end
-- Hover lights the tab under the pointer.
local x, y, w, h = tab(1)
robot.Point("pages", x + w // 2, y + h // 2, "move")
T.drain()
T.eq(robot.Get(robot.Object("pages"), kRegisterHover), 1, "the pointer over the second tab lights it")
local _, _, width = robot.Box("pages")
robot.Point("pages", width - 3, y + h // 2, "move")
T.drain()
T.eq(robot.Get(robot.Object("pages"), kRegisterHover), -1, "past the last tab nothing is lit")
robot.Point("pages", x + w // 2, y + h // 2, "move")
T.drain()
robot.Point("b2", 3, 3, "move")
T.drain()
T.eq(robot.Get(robot.Object("pages"), kRegisterHover), -1, "the pointer moved from a tab into the page: nothing is lit")
-- Setting Active by script notifies once.
tiko.Set("pages", "Active", 1)
T.eq(settle(), "pages 1", "a script's Active notifies once")
tiko.FreeApp()

-- A page with an icon shows it in front of its title; a page without a title shows "Tab".
app("Tabs", "", string.format([[
        <vgroup id="p0" title="Red" icon="%d"><button id="b0">One</button></vgroup>
        <vgroup id="p1"><button id="b1">Two</button></vgroup>
        <vgroup id="p2" title="Tab"><button id="b2">Three</button></vgroup>]], red))
local l, t = robot.Box("pages")
local x0, y0, w0, h0 = tab(0)
local reds = 0
for px = x0, x0 + w0 - 1 do
  if robot.Pixel("main", l + px, t + y0 + h0 // 2) == 0xE02020 then reds = reds + 1 end
end
T.ok(reds >= 10, "the icon's red shows in the first tab (" .. reds .. " pixels)")
T.eq(select(3, tab(1)), select(3, tab(2)), "an untitled page's tab is as wide as one titled \"Tab\"")
-- Its Title set later changes the tab; its Icon set to none drops the picture.
tiko.Set("p1", "Title", "A much longer title")
T.drain()
T.ok(select(3, tab(1)) > select(3, tab(2)) + 40, "a new title widens its tab")
tiko.Set("p0", "Icon", -1)
T.drain()
reds = 0
x0, y0, w0, h0 = tab(0)
for px = x0, x0 + w0 - 1 do
  if robot.Pixel("main", l + px, t + y0 + h0 // 2) == 0xE02020 then reds = reds + 1 end
end
T.eq(reds, 0, "the icon set to -1 leaves the tab")
tiko.FreeApp()

-- List mode: the list is on the left by default; a click on a row shows its page and notifies once;
-- a script's Active moves the list's selection without a second notification.
for _, case in ipairs({{"", "left"}, {'position="Top"', "above"}, {'position="Right"', "right"},
                       {'position="Bottom"', "below"}}) do
  app("List", case[1])
  local sl, st, sw, sh = robot.Box("pages.selector")
  local pl, pt, pw, ph = robot.Box("pages")
  local where = sl + sw <= pl and "left" or pl + pw <= sl and "right" or st + sh <= pt and "above" or "below"
  T.eq(where, case[2], "list mode " .. case[1] .. " puts the list " .. case[2] .. " of the pages")
  tiko.FreeApp()
end
app("List")
robot.Row("pages.selector", 2)
T.eq(settle(), "pages 2", "a click on the third row notifies once")
T.eq(shown(), 2, "and shows the third page")
tiko.Set("pages", "Active", 0)
T.eq(settle(), "pages 0", "Active set by script notifies once")
T.eq(robot.Get(robot.Object("pages.selector"), kListActive), 0, "and moves the list's selection")
tiko.Set("pages", "Active", "Next")
settle()
T.eq(robot.Get(robot.Object("pages.selector"), kListActive), 1, "Next moves the selection too")
-- The active page renamed: its row is replaced, the page and the selection stay, nothing notifies.
tiko.Set("p1", "Title", "Renamed")
T.eq(settle(), "", "renaming a page notifies nothing")
T.eq(tiko.Get("pages", "Active"), 1, "the page on show stays")
T.eq(robot.Get(robot.Object("pages.selector"), kListActive), 1, "and so does the selection")
T.eq(robot.Get(robot.Object("pages.selector"), 0x80421654), 3, "one row a page")
tiko.FreeApp()

-- Choice mode: the cycle gadget steps the pages.
app("Choice")
robot.Click("pages.selector")
T.eq(settle(), "pages 1", "a click on the cycle shows the next page, one notification")
T.eq(shown(), 1, "the second page is on show")
tiko.Set("pages", "Active", "Last")
T.eq(settle(), "pages 2", "Active Last notifies once")
T.eq(robot.Get(robot.Object("pages.selector"), kCycleActive), 2, "the cycle follows")
tiko.Set("p2", "Title", "Renamed")
T.drain()
robot.Click({window = "main", label = "Renamed"})
T.eq(settle(), "pages 0", "the cycle shows the page's new title: a click on it goes round to the first page")
tiko.FreeApp()

-- Append, Insert and Remove at run time in every mode, with Pages and GetPageID after each.
local function ids()
  local list = {}
  for i = 0, tiko.Get("pages", "Pages") - 1 do list[#list + 1] = tiko.DoMethod("pages", "GetPageID", i) end
  return table.concat(list, " ")
end
local steps = {
  {"Append", {"n1"}, "p0 p1 p2 n1", 1},
  {"Append", {"n2", 1}, "p0 p1 p2 n1 n2", 4},
  {"Insert", {"n3", 0}, "n3 p0 p1 p2 n1 n2", 5},
  {"Insert", {"n4", 2, 1}, "n3 p0 n4 p1 p2 n1 n2", 2},
  {"Remove", {"n4"}, "n3 p0 p1 p2 n1 n2", 2},
  {"Remove", {"n3"}, "p0 p1 p2 n1 n2", 1},
  {"Prepend", {"n5"}, "n5 p0 p1 p2 n1 n2", 2},
}
for _, mode in ipairs({"Tabs", "List", "Choice", "None"}) do
  app(mode)
  tiko.Set("pages", "Active", 1)
  settle()
  for i = 1, 5 do tiko.CreateObject('<vgroup id="n' .. i .. '" title="New ' .. i .. '"><button id="b' .. (2 + i) .. '">New ' .. i .. '</button></vgroup>', "pages") end
  for _, step in ipairs(steps) do
    tiko.DoMethod("pages", step[1], table.unpack(step[2]))
    T.drain()
    local what = mode .. " " .. step[1] .. " " .. table.concat(step[2], ",")
    T.eq(ids(), step[3], what .. ": the pages in order")
    T.eq(tiko.Get("pages", "Pages"), select(2, step[3]:gsub("%S+", "")), what .. ": Pages")
    T.eq(tiko.Get("pages", "Active"), step[4], what .. ": the active page")
    if mode == "List" then
      T.eq(robot.Get(robot.Object("pages.selector"), kListActive), step[4], what .. ": the list follows")
      T.eq(robot.Get(robot.Object("pages.selector"), 0x80421654), tiko.Get("pages", "Pages"), what .. ": a row a page")
    elseif mode == "Choice" then
      T.eq(robot.Get(robot.Object("pages.selector"), kCycleActive), step[4], what .. ": the cycle follows")
    end
  end
  if mode == "Choice" then
    -- The choice's list holds the titles in the pages' order: each picks its page.
    settle()
    local _, _, sw, sh = robot.Box("pages.selector")
    for i, title in ipairs({"New 5", "General", "Colours", "Sound", "New 1", "New 2"}) do
      robot.Mouse("pages.selector", sw // 2, sh // 2, "leftdown")
      robot.Mouse("pages.selector", sw // 2, sh // 2, "leftup")
      T.drain()
      T.eq((robot.Overlay("menu")), 1, "Choice: a press opens the list")
      robot.ContextMenu("pages.selector", "Choices/" .. title)
      T.eq(settle(), "pages " .. (i - 1), "Choice: the list's entry " .. title .. " picks its page")
    end
    -- A page with a long title widens the choice by the window's next pass; its removal narrows it again.
    local _, _, before = robot.Box("pages.selector")
    tiko.CreateObject('<vgroup id="wide" title="A page with a much longer title"><button>Wide</button></vgroup>', "pages")
    tiko.DoMethod("pages", "Append", "wide")
    settle()
    local _, _, wide = robot.Box("pages.selector")
    T.ok(wide > before + 50, "Choice: a long title widens the choice: " .. before .. " -> " .. wide)
    tiko.DoMethod("pages", "Remove", "wide")
    settle()
    T.eq(select(3, robot.Box("pages.selector")), before, "Choice: the removal narrows it again")
  end
  T.failsLike("not attached", function() tiko.DoMethod("pages", "Remove", "n3") end)
  T.failsLike("already been attached", function() tiko.DoMethod("pages", "Append", "n1") end)
  tiko.DoMethod("pages", "Remove", "n1")
  T.eq(tiko.DoMethod("pages", "GetPageID", "Last"), "n2", mode .. ": the last page after a Remove")
  tiko.FreeApp()
end

-- An older toolkit: the tab methods fail in Tabs mode; the other modes work.
app("Tabs")
tiko.CreateObject('<vgroup id="n1" title="New"><button>New</button></vgroup>', "pages")
tiko.CreateObject('<vgroup id="n2" title="Newer"><button>Newer</button></vgroup>', "pages")
tiko.DoMethod("pages", "Append", "n2")
robot.SetVersion(20, 5500)
T.failsLike("needs at least MUI 4.0", function() tiko.DoMethod("pages", "Remove", "n2") end)
T.eq(tiko.Get("pages", "Pages"), 4, "the refused Remove leaves the page")
for _, call in ipairs({{"Append", "n1"}, {"Insert", "n1", 0}, {"Prepend", "n1"}, {"GetPageID", 0}}) do
  T.failsLike("needs at least MUI 4.0", function() tiko.DoMethod("pages", table.unpack(call)) end)
end
tiko.FreeApp()
app("List", "", '<vgroup id="p0"><button id="b0">One</button></vgroup>')
T.eq(tiko.DoMethod("pages", "GetPageID", 0), "p0", "List mode on an older toolkit answers GetPageID")
tiko.FreeApp()
robot.SetVersion(21, 1)

-- Multiline: more tabs than fit wrap into rows; one line keeps them in one row.
local many = {}
for i = 0, 9 do many[#many + 1] = '<vgroup id="p' .. i .. '" title="Page number ' .. i .. '"><button id="b' .. i .. '">Page ' .. i .. '</button></vgroup>' end
app("Tabs", 'multiline="true"', table.concat(many))
T.ok(robot.Get(robot.Object("pages"), kRegisterTabRows) > 1, "multiline tabs take several rows")
clickTab(7)
T.eq(settle(), "pages 7", "a tab in another row takes a click")
local _, y7 = tab(7)
local _, y0b = tab(0)
T.ok(y7 > y0b, "the active tab's row moves next to the page")
T.eq(robot.Screenshot(data .. "/pageview_multiline.png", "main"), 1, "multiline shot")
tiko.FreeApp()
app("Tabs", "", table.concat(many))
T.eq(robot.Get(robot.Object("pages"), kRegisterTabRows), 1, "without multiline one row")
T.eq(robot.Get(robot.Object("pages"), 0xFA000152), 0, "a page frame unless plainbg")
tiko.FreeApp()
app("Tabs", 'plainbg="true"')
T.eq(robot.Get(robot.Object("pages"), 0xFA000152), 1, "plainbg reaches the register")
tiko.FreeApp()

-- Many pages appended and removed one after another without the loop running in between (the
-- window is laid out once, at its next pass): the pages stay in order, the active page stays the
-- one on show (or the one an Append asks for), the tabs follow, and a click on one shows its page;
-- a choice's list holds the titles in the pages' order.
for _, mode in ipairs({"Tabs", "List", "Choice"}) do
  app(mode)
  tiko.Set("pages", "Active", 1)
  settle()
  local n = 200
  local _, _, wideBefore = robot.Box("main")
  for i = 1, n do tiko.CreateObject('<vgroup id="m' .. i .. '" title="More ' .. i .. '"><button>More ' .. i .. '</button></vgroup>', "pages") end
  for i = 1, n do tiko.DoMethod("pages", "Append", "m" .. i, i == 150 and 1 or 0) end
  for i = 1, 50 do tiko.DoMethod("pages", "Remove", "m" .. (2 * i)) end
  local want = {"p0", "p1", "p2"}
  for i = 1, n do if i > 100 or i % 2 == 1 then want[#want + 1] = "m" .. i end end
  T.eq(ids(), table.concat(want, " "), mode .. ": the pages in order after many appends and removes")
  T.eq(tiko.Get("pages", "Active"), 102, mode .. ": the page an Append made active, moved by the removes before it")
  -- The event brings the value it fired with: the Append made page 152 active; the removes after
  -- it moved that page to 102 quietly, as Get reads.
  T.eq(settle(), "pages 152", mode .. ": one notification of the page made active")
  if mode == "Tabs" then
    local x1, y1, w1 = tab(1)
    local x2, y2, w2 = tab(2)
    T.ok(w1 > 0 and w2 > 0 and x2 == x1 + w1 and y2 == y1, "the tabs laid out in a row after the window's pass")
    T.ok(select(3, robot.Box("main")) > wideBefore, "the window grew for the tabs at its pass")
    clickTab(2)
  elseif mode == "List" then
    T.eq(robot.Get(robot.Object("pages.selector"), 0x80421654), #want, "List: a row a page")
    tiko.Set("pages", "Active", 2)
  else
    local selector = robot.Object("pages.selector")
    for _, case in ipairs({{102, "More 150"}, {53, "More 101"}, {#want - 1, "More 200"}, {52, "More 99"}, {0, "General"}}) do
      if case[1] ~= 102 then tiko.Set("pages", "Active", case[1]) end
      T.drain()
      T.eq(robot.Get(selector, kCycleActive) .. " " .. robot.Get(selector, kLabel, "text"), case[1] .. " " .. case[2],
           "Choice: the cycle shows page " .. case[1])
    end
    settle()
    tiko.Set("pages", "Active", 2)
  end
  T.eq(settle(), "pages 2", mode .. ": a pick after the changes")
  T.eq(shown(), 2, mode .. ": its page on show")
  tiko.FreeApp()
end

-- Pictures of every mode with the selector on top and on the left, and tabs on each side.
local shots = {}
for _, mode in ipairs({"Tabs", "List", "Choice", "None"}) do
  for _, position in ipairs({"Top", "Left"}) do
    app(mode, 'position="' .. position .. '"')
    local name = data .. "/pageview_" .. mode:lower() .. "_" .. position:lower() .. ".png"
    T.eq(robot.Screenshot(name, "main"), 1, name)
    shots[#shots + 1] = name
    tiko.FreeApp()
  end
end
for _, position in ipairs({"Bottom", "Right"}) do
  app("Tabs", 'position="' .. position .. '"')
  clickTab(1)
  T.eq(settle(), "pages 1", "tabs on the " .. position .. " take a click")
  T.eq(robot.Screenshot(data .. "/pageview_tabs_" .. position:lower() .. ".png", "main"), 1, position .. " shot")
  tiko.FreeApp()
end
print("pictures: " .. table.concat(shots, " "))
