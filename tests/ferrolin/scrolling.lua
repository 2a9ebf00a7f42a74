-- Scrolling every scrolled widget as a person does, through the pointer and
-- the keyboard: a wheel notch moves three lines, dragging the knob moves the
-- content in proportion, a click in the trough pages, the paging keys page,
-- and nothing is drawn outside the widget's box while it scrolls. Tab to a
-- widget out of view scrolls it into view.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local drain = T.drain
local data = os.getenv("KS_TEST_DATA") or "/tmp"

local kVirtTop, kListFirst, kListActive = 0x80425200, 0x804238D4, 0x8042391C
robot.SetAddOn("TextEditor.mcc", 1, 15, 48)

local lines, rows, items = {}, {}, {}
for i = 1, 60 do
  lines[#lines + 1] = "Line " .. i
  rows[#rows + 1] = "<item>Row " .. i .. "</item>"
  items[#items + 1] = '<button id="b' .. i .. '">Button ' .. i .. '</button>'
end
local html = "<html><body>" .. string.rep("<p>paragraph</p>", 80) .. "</body></html>"
local page = data .. "/scrolling_page.html"
T.writeFile(page, html)

tiko.CreateApp([[<application><window id="w" title="Scrolling" width="760" height="300"><hgroup>
  <vgroup><text id="above">Above</text>
    <scrollgroup id="group"><vgroup>]] .. table.concat(items) .. [[</vgroup></scrollgroup>
    <text id="below">Below</text></vgroup>
  <listview id="list"><column>]] .. table.concat(rows) .. [[</column></listview>
  <textview id="view">]] .. table.concat(lines, "\\n") .. [[</textview>
  <htmlview id="html" url="file://]] .. page .. [["/>
  <texteditor id="editor">]] .. table.concat(lines, "\\n") .. [[</texteditor>
</hgroup></window></application>]])
drain()

-- How each widget tells its position, and in what units.
local widgets = {
  {id = "group", tag = kVirtTop, pixels = true},
  {id = "list", tag = kListFirst, pixels = false},
  {id = "view", tag = kVirtTop, pixels = true},
  {id = "html", tag = kVirtTop, pixels = true},
  {id = "editor", tag = kVirtTop, pixels = false, qual = "control"}, -- Home and End alone stay in the line
}
-- The middle of the vertical bar: the rightmost trough colour on a line
-- through its lower part (the knob stands at the top), less half the bar.
local kTrough = 0xE4E4E4
local function barX(w)
  local l, t, wd, ht = robot.Box(w.id)
  for x = l + wd + 16, l, -1 do
    if robot.Pixel("w", x, t + ht * 2 // 3) == kTrough then return x - 6 end
  end
  error(w.id .. ": no scroll bar drawn")
end
local function pos(w) return robot.Get(w.id, w.tag) end
local function mouse(w, x, y, what)
  local l, t = robot.Box(w.id)
  robot.Mouse(w.id, x - l, y - t, what)
end

-- The window's pixels outside a box, every third one.
local function outside(box)
  local wl, wt, ww, wh = robot.Box("w")
  local px = {}
  for y = 0, wh - 1, 3 do
    for x = 0, ww - 1, 3 do
      if x < box[1] or x >= box[1] + box[3] or y < box[2] or y >= box[2] + box[4] then
        px[#px + 1] = robot.Pixel("w", x, y)
      end
    end
  end
  return px
end
local function sameOutside(before, box, what)
  local after = outside(box)
  local differ = 0
  for i = 1, #before do if before[i] ~= after[i] then differ = differ + 1 end end
  T.eq(differ, 0, what .. ": nothing drawn outside the box")
end

local notch -- pixels of one wheel notch, the same for every widget in pixels
for _, w in ipairs(widgets) do
  local l, t, wd, ht = robot.Box(w.id)
  local il, it, iw, ih = robot.Box(w.id, "inner")
  local box = {l, t, wd, ht}
  if w.id == "group" or w.id == "html" then box[3] = box[3] + 20; box[4] = box[4] + 20 end
  -- The pointer comes in first: what it leaves (a lit knob) may change outside.
  mouse(w, il + iw // 3, it + ih // 2, "move")
  drain()
  local before = outside(box)

  -- The wheel, through the pointer at the middle of the widget.
  robot.Key(w.id, "home", w.qual)
  drain()
  T.eq(pos(w), 0, w.id .. ": Home goes to the start")
  mouse(w, il + iw // 3, it + ih // 2, "wheeldown")
  drain()
  local step = pos(w)
  if w.pixels then
    T.ok(step >= 30 and step <= 60, w.id .. ": a notch is three lines of text, not 16 pixels: " .. step)
    notch = notch or step
    T.eq(step, notch, w.id .. ": the same line step as the others")
  else
    T.eq(step, 3, w.id .. ": a notch is three rows")
  end
  robot.Wheel(w.id, 1)
  drain()
  T.eq(pos(w), 2 * step, w.id .. ": a second notch")
  robot.Wheel(w.id, -5)
  drain()
  T.eq(pos(w), 0, w.id .. ": the wheel stops at the start")

  local x = barX(w)
  local y0 = it + 8
  -- The knob is lit under the pointer, and dark again once the pointer leaves the widget.
  mouse(w, x, y0, "move")
  drain()
  local knob = robot.Pixel("w", x, y0)
  T.eq(knob, 0x5C5C5C, w.id .. ": the knob is lit under the pointer")
  robot.Mouse("above", 5, 5, "move")
  drain()
  T.ok(robot.Pixel("w", x, y0) ~= knob, w.id .. ": and dark once the pointer left")

  -- The knob, taken near its top and dragged: the content follows in proportion.
  mouse(w, x, y0, "leftdown")
  mouse(w, x, y0 + 20, "move")
  drain()
  local once = pos(w)
  mouse(w, x, y0 + 40, "move")
  mouse(w, x, y0 + 40, "leftup")
  drain()
  local twice = pos(w)
  T.ok(once > 0, w.id .. ": dragging the knob scrolls: " .. once)
  T.ok(math.abs(twice - 2 * once) <= 2, w.id .. ": twice the drag, twice the scroll: " .. once .. ", " .. twice)

  -- A click in the trough below the knob pages down, as PageDown does.
  robot.Key(w.id, "home", w.qual)
  drain()
  mouse(w, x, it + ih - 10, "leftdown")
  mouse(w, x, it + ih - 10, "leftup")
  drain()
  local paged = pos(w)
  T.ok(paged > 2 * step, w.id .. ": the trough pages: " .. paged)
  robot.Key(w.id, "home", w.qual)
  drain()
  robot.Key(w.id, "pagedown")
  drain()
  if w.id == "list" then
    T.eq(robot.Get("list", kListActive), pos(w) + paged, "list: PageDown moves the active row a page, kept in view")
  elseif w.id ~= "editor" then
    T.eq(pos(w), paged, w.id .. ": PageDown pages as far as the trough")
  else
    T.ok(pos(w) > 0, "editor: PageDown scrolls with the cursor")
  end
  robot.Key(w.id, "end", w.qual)
  drain()
  local last = pos(w)
  T.ok(last > paged, w.id .. ": End goes to the end")
  robot.Wheel(w.id, 3)
  drain()
  T.eq(pos(w), last, w.id .. ": nothing past the end")
  sameOutside(before, box, w.id)
end

-- The last row of the list is shown at the end: its active row is visible.
T.eq(robot.Get("list", kListActive), 59, "End makes the last row active")

-- A button half hidden at the top of the scroll group, pressed: drawn inside the group only.
robot.Key("group", "home")
drain()
local gl, gt, gw, gh = robot.Box("group")
local _, git = robot.Box("group", "inner")
local cut
for _ = 1, 20 do
  robot.Key("group", "down")
  drain()
  for i = 1, 60 do
    local _, t, _, ht = robot.Box("b" .. i)
    if t < git and t + ht >= git + 4 then cut = i end
  end
  if cut then break end
end
T.ok(cut ~= nil, "a button stands half out of view at the group's top")
-- Nothing outside the group has the focus (the press moves it to the button, and the old focus ring would go).
robot.Set("w", 0x80427925, 0) -- WinActiveObject: none
drain()
local before = outside({gl, gt, gw, gh})
robot.Mouse("group", 30, git - gt + 2, "leftdown")
drain()
T.eq(robot.Get("b" .. cut, 0x8042654B), 1, "the half hidden button is pressed") -- Selected
sameOutside(before, {gl, gt, gw, gh}, "a pressed button half out of view")
robot.Mouse("group", 30, git - gt + 2, "leftup")
drain()
robot.Screenshot(data .. "/scrolling.png", "w")

-- Tab to a button out of view scrolls the group to show it; PageDown from a
-- focused button pages the group around it.
robot.Key("group", "home")
drain()
robot.Activate("b8")
drain()
T.eq(robot.Get("group", kVirtTop), 0, "a focused button in view does not scroll its group")
for _ = 1, 5 do robot.Key("w", "tab") end
drain()
local l13, t13, w13, h13 = robot.Box("b13")
local gil, git, giw, gih = robot.Box("group", "inner")
T.ok(robot.Get("group", kVirtTop) > 0 and t13 >= git and t13 + h13 <= git + gih, "Tab to a button out of view shows it")
robot.Key("group", "home")
drain()
robot.Activate("b40")
drain()
local bl, bt, bw, bh = robot.Box("b40")
local il, it, iw, ih = robot.Box("group", "inner")
T.ok(bt >= it and bt + bh <= it + ih, "the focused button is in view")
robot.Key("group", "home")
drain()
robot.Activate("b1")
drain()
robot.Key("w", "pagedown")
drain()
T.ok(robot.Get("group", kVirtTop) > 0, "PageDown on a focused button pages its group")
tiko.FreeApp()

-- A scroll group of texts only: a click on one gives the group the focus, and
-- the keys scroll it (Space pages on as PageDown does).
local texts = {}
for i = 1, 60 do texts[#texts + 1] = '<text id="t' .. i .. '">Text ' .. i .. '</text>' end
tiko.CreateApp([[<application><window id="w" title="Texts" width="200" height="200">
  <vgroup><scrollgroup id="texts"><vgroup>]] .. table.concat(texts) .. [[</vgroup></scrollgroup></vgroup>
</window></application>]])
drain()
robot.Mouse("t2", 2, 2, "leftdown")
robot.Mouse("t2", 2, 2, "leftup")
local tops = {}
for _, key in ipairs({"pagedown", "space", "down", "end", "home"}) do
  robot.Key("w", key)
  drain()
  tops[#tops + 1] = robot.Get("texts", kVirtTop)
end
T.ok(tops[1] > 0 and tops[2] > tops[1] and tops[3] > tops[2] and tops[4] > tops[3] and tops[5] == 0,
     "PageDown, Space, Down, End and Home scroll the group: " .. table.concat(tops, " "))
tiko.FreeApp()
print("scrolling: " .. data .. "/scrolling.png")

-- Scroll groups nested six deep around a column of buttons: each level stands at its parent's
-- top-left, a bar narrower, and as tall as what it holds; a larger window widens every level
-- alike; the wheel over the outermost group scrolls everything inside it.
local column = {}
for i = 1, 30 do column[i] = '<button id="c' .. i .. '">Button ' .. i .. '</button>' end
local nest = '<vgroup>' .. table.concat(column) .. '</vgroup>'
for d = 6, 1, -1 do nest = '<scrollgroup id="s' .. d .. '">' .. (d < 6 and '<vgroup>' .. nest .. '</vgroup>' or nest) .. '</scrollgroup>' end
tiko.CreateApp('<application><window id="w" title="Nested" width="320" height="260"><vgroup>' .. nest ..
               '</vgroup></window></application>')
drain()
local function boxes()
  local b = {}
  for d = 1, 6 do b[d] = {robot.Box("s" .. d)} end
  return b
end
local before = boxes()
local bar = before[1][3] - before[2][3]
T.ok(bar > 0, "an inner level is narrower by a bar: " .. bar)
for d = 2, 6 do
  T.eq(table.concat(before[d], ",", 1, 2), table.concat(before[1], ",", 1, 2), "level " .. d .. " at the outer top-left")
  T.eq(before[d - 1][3] - before[d][3], bar, "level " .. d .. " a bar narrower")
  if d > 2 then T.eq(before[d - 1][4] - before[d][4], bar, "level " .. d .. " as tall as it holds, a bar less") end
end
local _, lastTop, _, lastHeight = robot.Box("c30")
T.eq(lastTop + lastHeight + bar, before[6][2] + before[6][4], "the last button at the bottom of the innermost level")
local _, _, ww, wh = robot.Box("w")
robot.Resize("w", ww + 60, wh + 40)
drain()
local after = boxes()
local grown = after[1][3] - before[1][3]
T.ok(grown > 0, "the outer level widens with the window")
for d = 2, 6 do T.eq(after[d][3] - before[d][3], grown, "level " .. d .. " widens alike") end
local _, firstTop = robot.Box("c1")
robot.Wheel("s1", 3)
drain()
local scrolled = robot.Get("s1", kVirtTop)
T.ok(scrolled > 0, "the wheel scrolls the outer level")
T.eq(select(2, robot.Box("c1")), firstTop - scrolled, "the buttons inside move with it")
tiko.FreeApp()
