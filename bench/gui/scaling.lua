-- Widget costs that must grow no faster than their input, each at 1x and 10x
-- its size in the same run (growth.lua: processor time, rounds that time
-- both sizes back to back, medians over the rounds; a ratio of at most about
-- 12x for 10x the input, or about 1x where the input is not what is worked
-- on):
--   the text editor with one long line (Set, Get, and a key typed at its end);
--   pageview pages appended at run time one by one, then removed, in an open
--   window (the window's pass after them included);
--   scroll groups nested in one another, made and shown, then resized twice;
--   a click on a button of a button bar against the buttons it holds.
--   build/bin/kestrune --headless bench/gui/scaling.lua [ROUNDS]
Require("ferrolin")
Require("robot")
local rounds = tonumber((...)) or 3

local here = arg[0]:match("^(.*)/") or "."
local growth = dofile(here .. "/growth.lua")

local function settle()
  for _ = 1, 200 do
    if CheckEvents() == 0 and robot.Pending() == 0 then return end
  end
end

local rows = {}
-- A row per phase: phases names the figures run(scale) answers.
local function time_rows(what, phases, run)
  local one, ten, ratio = growth(run, rounds)
  for p, phase in ipairs(phases) do
    rows[#rows + 1] = string.format("%-52s %9.4f s %9.4f s   x%6.1f", what .. ": " .. phase, one[p], ten[p], ratio[p])
  end
end

-- The editor: one line of 5 KB (1x) or 50 KB (10x), no line feed in it.
time_rows("editor, one line of N KB (N = 5)", {"Set", "Get", "key at its end"}, function(scale)
  local line = string.rep("word ", scale * 1000)
  tiko.CreateApp('<application><window id="w" title="Scaling" width="400" height="300"><vgroup>' ..
                 '<texteditor id="ed"/></vgroup></window></application>')
  settle()
  collectgarbage()
  local t0 = os.clock()
  tiko.Set("ed", "Text", line)
  settle()
  local t1 = os.clock()
  local back = tiko.Get("ed", "Text")
  local t2 = os.clock()
  robot.Key("ed", "end", "control")
  robot.Key("ed", "x")
  settle()
  local t3 = os.clock()
  assert(back == line, "the line read back differs")
  assert(tiko.Get("ed", "Text") == line .. "x", "the key typed at the line's end")
  tiko.FreeApp()
  return t1 - t0, t2 - t1, t3 - t2
end)

-- Pageview pages at run time: N made beforehand, appended one by one, then
-- removed one by one, each series followed by the window's pass.
for _, mode in ipairs({"Tabs", "List", "Choice"}) do
  time_rows(string.format("pageview (%s), N pages (N = 100)", mode), {"Append", "Remove"}, function(scale)
    local n = 100 * scale
    tiko.CreateApp('<application><window id="w" title="Scaling"><vgroup><pageview id="pages" mode="' .. mode ..
                   '"><vgroup id="p0" title="First"><button>First</button></vgroup></pageview>' ..
                   '</vgroup></window></application>')
    for i = 1, n do
      tiko.CreateObject('<vgroup id="n' .. i .. '" title="Page ' .. i .. '"><button>Page ' .. i .. '</button></vgroup>',
                        "pages")
    end
    settle()
    collectgarbage()
    local t0 = os.clock()
    for i = 1, n do tiko.DoMethod("pages", "Append", "n" .. i) end
    settle()
    local t1 = os.clock()
    assert(tiko.Get("pages", "Pages") == n + 1, "every page appended")
    for i = 1, n do tiko.DoMethod("pages", "Remove", "n" .. i) end
    settle()
    local t2 = os.clock()
    assert(tiko.Get("pages", "Pages") == 1, "every page removed")
    tiko.FreeApp()
    return t1 - t0, t2 - t1
  end)
end

-- Scroll groups nested 1 (1x) or 10 (10x) deep around one button.
time_rows("scroll groups nested N deep (N = 1)", {"made and shown", "two resizes"}, function(scale)
  local inner = "<button>Inside</button>"
  for _ = 1, scale do inner = "<scrollgroup><vgroup>" .. inner .. "</vgroup></scrollgroup>" end
  local xml = '<application><window id="w" title="Scaling" width="300" height="300"><vgroup>' .. inner ..
              '</vgroup></window></application>'
  collectgarbage()
  local t0 = os.clock()
  tiko.CreateApp(xml)
  settle()
  local t1 = os.clock()
  local _, _, w, h = robot.Box("w")
  robot.Resize("w", w + 40, h + 40)
  settle()
  robot.Resize("w", w, h)
  settle()
  local t2 = os.clock()
  tiko.FreeApp()
  return t1 - t0, t2 - t1
end)

-- Ten clicks on the first button of a bar of 500 (1x) or 5,000 (10x) buttons.
time_rows("button bar of N buttons, 10 clicks (N = 500)", {"clicks"}, function(scale)
  local parts = {}
  for i = 1, 500 * scale do parts[i] = '<button id="b' .. i .. '">B' .. i .. '</button>' end
  tiko.CreateApp('<application><window id="w" title="Scaling" width="600"><vgroup><toolbar id="bar" viewmode="Text">' ..
                 table.concat(parts) .. '</toolbar></vgroup></window></application>')
  settle()
  collectgarbage()
  local t0 = os.clock()
  for _ = 1, 10 do
    robot.Click("b1")
    settle()
  end
  local t1 = os.clock()
  tiko.FreeApp()
  return t1 - t0
end)

print(string.format("%-52s %11s %11s   %s", "what (1x size): phase", "1x", "10x", "10x/1x"))
for _, row in ipairs(rows) do print(row) end
