-- Costs that used to grow without bound, checked by what they allocate and
-- keep (the times are in bench/gui/costs.lua): element text and item arrays
-- grow geometrically, an entity bomb is refused at once, a script's texts
-- stay out of a text field's undo history, the request log keeps the recent
-- requests, and a single text has a size limit.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local function app(body)
  return "<application><window id=\"w\"><vgroup>" .. body .. "</vgroup></window></application>"
end

-- Text collected in many pieces (expat hands over each line on its own) and 2,000 items need only a few
-- dozen buffers: the 100th buffer of each kind is never asked for.
local lines, items = {}, {}
for i = 1, 20000 do lines[i] = "line " .. i end
for i = 1, 2000 do items[i] = "<item>" .. i .. "</item>" end
local growth = {
  {"textbuf", "<textview id=\"tv\">" .. table.concat(lines, "\n") .. "</textview>"},
  {"entries", "<choice id=\"ch\">" .. table.concat(items) .. "</choice>"},
  {"entries", "<radio id=\"ra\">" .. table.concat(items) .. "</radio>"},
}
for _, case in ipairs(growth) do
  FailAllocation(100, case[1])
  local ok, err = pcall(tiko.CreateApp, app(case[2]))
  FailAllocation(0)
  T.ok(ok, case[1] .. " grows geometrically: " .. tostring(err))
  tiko.FreeApp()
end
tiko.CreateApp(app(growth[1][2] .. growth[2][2]))
T.eq(#tiko.Get("tv", "Text"), #table.concat(lines, " "), "the whole text, its line breaks folded")
T.eq(tiko.Get("ch", "Count"), 2000, "every item")
tiko.FreeApp()

-- Choice entries inserted one by one: the array grows by doubling (the 100th array is never asked for) and the
-- gadget is handed the new entry only; it shows the same entries in the same order as the plugin keeps them.
tiko.CreateApp(app('<choice id="ch"></choice>'))
FailAllocation(100, "newentries")
local inserted, insertErr = pcall(function()
  for i = 1, 2000 do tiko.DoMethod("ch", "Insert", "Bottom", "b" .. i) end
  for i = 1, 500 do tiko.DoMethod("ch", "Insert", "Top", "t" .. i) end
  for i = 1, 500 do tiko.DoMethod("ch", "Insert", 1000, "m" .. i) end
end)
FailAllocation(0)
T.ok(inserted, "inserted entries grow the array geometrically: " .. tostring(insertErr))
T.eq(tiko.Get("ch", "Count"), 3000, "every inserted entry")
local kLabel = 0xFA000002 -- the layer's visible text: the cycle's active entry
for _, case in ipairs({{0, "t500"}, {499, "t1"}, {500, "b1"}, {999, "b500"}, {1000, "m500"}, {1499, "m1"},
                       {1500, "b501"}, {2999, "b2000"}}) do
  T.eq(tiko.DoMethod("ch", "GetEntry", case[1]), case[2], "the plugin's entry " .. case[1])
  tiko.Set("ch", "Active", case[1])
  T.eq(robot.Get("ch", kLabel, "text"), case[2], "the gadget's entry " .. case[1])
end
tiko.FreeApp()

-- Entities that expand a few bytes into a large text are refused at once.
local dtd = {'<!DOCTYPE application [<!ENTITY e0 "0123456789">'}
for i = 1, 5 do dtd[#dtd + 1] = string.format('<!ENTITY e%d "%s">', i, string.rep("&e" .. (i - 1) .. ";", 10)) end
dtd[#dtd + 1] = "]>"
T.failsLike("^Error parsing XML: limit on input amplification factor",
            tiko.CreateApp, table.concat(dtd) .. app("<textview>&e5;</textview>"))
-- A few entities in a normal description still work.
tiko.CreateApp('<!DOCTYPE application [<!ENTITY name "Ferrolin">]>' .. app('<text id="t">&name; &amp; &name;</text>'))
T.eq(tiko.Get("t", "Text"), "Ferrolin & Ferrolin", "small entities expand")
tiko.FreeApp()

-- A text field: texts the script sets start a new history; the user's edits are kept for 100 steps.
-- (The window stays closed: drawing a 100 KB line is not what is measured here.)
tiko.CreateApp('<application><window open="false"><vgroup><textentry id="te" maxlen="300000">start</textentry></vgroup></window></application>')
tiko.Set("te", "Text", "first")
tiko.Set("te", "Text", "second")
tiko.DoMethod("te", "Undo")
T.eq(tiko.Get("te", "Text"), "second", "a set text is not undone")
tiko.Set("te", "Text", "")
for _ = 1, 150 do tiko.DoMethod("te", "Insert", "x") end
for _ = 1, 150 do tiko.DoMethod("te", "Undo") end
T.eq(tiko.Get("te", "Text"), string.rep("x", 50), "the last 100 edits are undone, the older ones are gone")
tiko.DoMethod("te", "Redo")
T.eq(tiko.Get("te", "Text"), string.rep("x", 51), "redo after undo")
-- Texts the script sets leave no history behind (their memory is measured in bench/gui/costs.lua).
local big = string.rep("0123456789", 10000)
for i = 1, 20 do tiko.Set("te", "Text", i .. big) end
tiko.DoMethod("te", "Undo")
T.eq(tiko.Get("te", "Text"), "20" .. big, "nothing to undo after the script's texts")
tiko.FreeApp()

-- The request log keeps the last 64 requests.
robot.ClearRequests()
for i = 1, 300 do tiko.Request("Title " .. i, "Body " .. i, "OK") end
local log = robot.Requests()
T.eq(#log, 64, "the log is bounded")
T.eq(log[1].title, "Title 237", "the oldest kept")
T.eq(log[64].title, "Title 300", "the newest")

-- A single text may hold 1 MB, in descriptions and in Set.
local limit = 1024 * 1024
local tooLong = "Text too long! A single text holds at most 1048576 bytes."
tiko.CreateApp(app('<textview id="tv">' .. string.rep("a", limit) .. '</textview><text id="t">x</text>'))
T.eq(#tiko.Get("tv", "Text"), limit, "a text of the limit")
T.fails(tooLong, tiko.Set, "tv", "Text", string.rep("b", limit + 1))
T.fails(tooLong, tiko.Set, "t", "Text", string.rep("b", 10 * limit))
T.eq(tiko.Get("t", "Text"), "x", "the refused text changed nothing")
tiko.FreeApp()
for _, description in ipairs{
  app('<textview>' .. string.rep("a", limit + 1) .. '</textview>'),
  app('<text>' .. string.rep("a\n", limit // 2 + 1) .. '</text>'),
  app('<button tooltip="' .. string.rep("h", limit + 1) .. '">b</button>'),
} do
  T.fails(tooLong, tiko.CreateApp, description)
end
-- The same limit holds for the texts a method takes: plain texts, column texts and ids.
tiko.CreateApp('<application><window open="false"><vgroup><textentry id="te" maxlen="2000000">x</textentry>' ..
               '<choice id="ch"><item>one</item></choice><listview id="lv"><column><item>a</item></column><column><item>b</item></column></listview></vgroup></window></application>')
local methods = {
  {"te", "Insert", "%s"},
  {"ch", "Insert", "Bottom", "%s"},
  {"ch", "Rename", 0, "%s"},
  {"lv", "Insert", "Bottom", "short", "%s"},
  {"lv", "Rename", 0, "%s", "short"},
}
for _, call in ipairs(methods) do
  local function args(text)
    local out = {}
    for i, a in ipairs(call) do out[i] = a == "%s" and text or a end
    return table.unpack(out)
  end
  T.fails(tooLong, tiko.DoMethod, args(string.rep("m", limit + 1)))
  tiko.DoMethod(args(string.rep("k", limit)))
end
T.eq(#tiko.Get("te", "Text"), limit + 1, "a method's text of the limit is taken")
T.eq(tiko.DoMethod("ch", "GetEntry", 0), string.rep("k", limit), "renamed to a text of the limit")
T.eq(tiko.Get("ch", "Count"), 2, "only the text of the limit was inserted")
tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
