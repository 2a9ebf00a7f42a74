-- Costs that once grew without bound, each at 1x and 10x its size, measured
-- in the same run (times: in rounds that time both sizes back to back, see
-- growth.lua): the ratio is what counts (time: at most about 12x for 10x
-- the size; memory: flat where the cost is history the program does not need).
--   build/bin/kestrune --headless bench/gui/costs.lua [SCALE]
-- SCALE (default 1) multiplies the 1x sizes; the 10x sizes follow it. The
-- rows of long texts keep their sizes: their 10x input is near the 1 MB that
-- a single text may hold.
Require("ferrolin")
Require("robot")
local mode, case, count = ...
local scale = tonumber(mode) or 1

local resident_kb = dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "../common/resident.lua")

-- One memory case in this process: what the loop leaves behind, as the bytes
-- the program holds (HeapInUse: what is allocated and not freed) and as the
-- resident size, which also counts freed memory the C library keeps for reuse
-- (holes between blocks that live on).
if mode == "--memory" then
  local n = tonumber(count)
  local big = string.rep("0123456789", 10000)
  local loops = {
    ["6"] = function()
      tiko.CreateApp('<application><window open="false"><vgroup><textentry id="te" maxlen="300000">x</textentry>' ..
                     '</vgroup></window></application>')
      return function() for i = 1, n do tiko.Set("te", "Text", i .. big) end end
    end,
    ["7"] = function()
      return function() for i = 1, n do tiko.Request("Title " .. i, big, "OK") end end
    end,
  }
  local loop = loops[case]()
  collectgarbage()
  local before, residentBefore = HeapInUse(), resident_kb()
  loop()
  collectgarbage()
  print(string.format("grown %d %d", (HeapInUse() - before) // 1024, resident_kb() - residentBefore))
  return
end

local function app(body, open)
  return string.format('<application><window title="Costs" open="%s"><vgroup>%s</vgroup></window></application>',
                       open == false and "false" or "true", body)
end

local here = arg[0]:match("^(.*)/") or "."
local growth = dofile(here .. "/growth.lua")
local rounds = 5

-- The baseline of a description row: the host's own engine reads the same
-- description into a tree of tables (a record and a widget table for each
-- element, each kept in its parent's list of children), visits every element
-- once, and frees it all, in the same rounds as the plugin. Work that is
-- linear in the elements costs more per element once they outgrow the
-- processor's caches (200,000 elements take about 200 MB in the plugin); the
-- baseline's ratio shows how much at these sizes on this machine.
local function host_tree(xml)
  local root = {children = {}}
  local open = {root}
  for closing, name, attributes, empty in xml:gmatch("<(/?)([%w_]+)([^>]-)(/?)>") do
    if closing == "/" then
      open[#open] = nil
    else
      local parent = open[#open]
      local record = {name = name, attributes = attributes, owner = parent, children = {}, id = false, text = false,
                      widget = {class = name, left = 0, top = 0, width = 0, height = 0, minWidth = 0, minHeight = 0,
                                maxWidth = 0, maxHeight = 0, flags = 0, listeners = false}}
      parent.children[#parent.children + 1] = record
      if empty ~= "/" then open[#open + 1] = record end
    end
  end
  local function visit(record)
    for _, child in ipairs(record.children) do
      child.widget.width = child.widget.minWidth + 1
      visit(child)
    end
  end
  visit(root)
  root, open = nil, nil
  collectgarbage()
end

-- The seconds of use(make(n)) at 1x and 10x n, and their ratio (growth.lua:
-- processor time, both sizes back to back in rounds, medians over the rounds),
-- and with a baseline the ratio of baseline(make(n)) timed in the same rounds.
-- Each size's input is made once, before any clock starts: building a
-- description of 200,000 elements costs the script engine itself more than
-- tenfold, which is not what is measured.
local function seconds(make, use, n, baseline)
  local inputs = {[1] = make(n), [10] = make(10 * n)}
  local one, ten, ratio = growth(function(scale)
    collectgarbage()
    local t0 = os.clock()
    use(inputs[scale])
    local used = os.clock() - t0
    if not baseline then return used end
    collectgarbage()
    t0 = os.clock()
    baseline(inputs[scale])
    return used, os.clock() - t0
  end, rounds)
  return one[1], ten[1], ratio[1], ratio[2]
end

local function repeated(n, f)
  local parts = {}
  for i = 1, n do parts[i] = f(i) end
  return table.concat(parts)
end

local function create(xml)
  tiko.CreateApp(xml)
  tiko.FreeApp()
end

local rows = {}
-- A row's name with its 1x size, as 20,000.
local function sized(what, n)
  local digits = tostring(n):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return string.format("%s (N = %s)", what, digits)
end
-- A row of the time of use(make(size)) at 1x and 10x; use is create when not given.
-- A description row (baseline given) adds the baseline's ratio and the row's ratio over it.
local function time_row(item, what, size, make, use, baseline)
  local one, ten, ratio, base = seconds(make, use or create, size, baseline)
  local row = string.format("%-3s %-44s %9.4f s %9.4f s   x%5.1f", item, what, one, ten, ratio)
  if base then row = row .. string.format("   x%5.1f   %5.2f", base, ratio / base) end
  rows[#rows + 1] = row
end
-- Memory a loop leaves behind: each size runs in a host process of its own
-- (memory freed earlier in one process would hide the growth).
local function host_program()
  local f = assert(io.open("/proc/self/stat"))
  local pid = f:read("a"):match("^(%d+)")
  f:close()
  local p = assert(io.popen("readlink /proc/" .. pid .. "/exe"))
  local exe = p:read("l")
  p:close()
  return exe
end
local function grown_kb(case, n)
  local p = assert(io.popen(string.format("%s --headless %s --memory %s %d", host_program(), arg[0], case, n)))
  local out = p:read("a")
  p:close()
  local held, resident = out:match("grown (%-?%d+) (%-?%d+)")
  return assert(tonumber(held), out), tonumber(resident)
end
-- The row gives the memory held; the growth of the resident size follows it.
local function memory_row(item, what, size)
  local one, oneResident = grown_kb(item, size)
  local ten, tenResident = grown_kb(item, size * 10)
  rows[#rows + 1] = string.format("%-3s %-44s %9d KB %8d KB   (%+d KB at 10x; resident %+d KB)", item, what, one, ten,
                                  ten - one, tenResident - oneResident)
end

-- 4: element text in many pieces (one per line), and the refusal of an entity bomb.
time_row("4", "text of N lines (N = 8,000)", 8000, function(n)
  return app("<textview>" .. repeated(n, function(i) return string.format("%08d\n", i) end) .. "</textview>", false)
end)
time_row("4", sized("entity bomb expanding to N kB", 100 * scale), 100 * scale, function(n)
  local dtd = '<!DOCTYPE application [<!ENTITY k "' .. string.rep("x", 1000) .. '"><!ENTITY all "' ..
              string.rep("&k;", n) .. '">]>'
  return dtd .. app("<textview>&all;</textview>", false)
end, function(xml)
  -- Refused at once here; a build without the limits expands it all (and frees it again).
  if pcall(tiko.CreateApp, xml) then tiko.FreeApp() end
end)

-- 5: children, item arrays and statusbar items.
time_row("5", sized("N children in one group", 20000 * scale), 20000 * scale, function(n)
  return app(repeated(n, function() return "<rectangle/>" end), false)
end, nil, host_tree)
time_row("5", sized("N choice items", 50000 * scale), 50000 * scale, function(n)
  return app("<choice>" .. repeated(n, function(i) return "<item>" .. i .. "</item>" end) .. "</choice>", false)
end, nil, host_tree)
time_row("5", sized("N statusbar items", 20000 * scale), 20000 * scale, function(n)
  return app("<button>b</button><statusbar>" .. repeated(n, function(i) return "<item>" .. i .. "</item>" end) ..
             "</statusbar>", false)
end, nil, host_tree)

-- 6: a script setting a text field's text N times (100 KB each); 7: N message requests with a 100 KB body.
memory_row("6", sized("N sets of a 100 KB text", 200 * scale), 200 * scale)
memory_row("7", sized("N requests of 100 KB", 100 * scale), 100 * scale)

-- 8: a one-line text of N KB shown in an open window (10x stays within the 1 MB limit).
time_row("8", "one-line text of N KB shown (N = 100)", 100, function(n)
  return app('<text>' .. string.rep("word ", n * 1024 // 5) .. '</text>')
end)

-- 8: a text of N KB in paragraphs of 100 words in a Textview that wraps them:
-- the window opened, the view scrolled to the end a page at a time and back
-- (End, PageUp ten times, Home), the window made twice as wide (the text
-- flows again), closed. Its baseline: the same characters as one line shown
-- in a <text>, the row above.
local function settle()
  for _ = 1, 200 do
    if CheckEvents() == 0 and robot.Pending() == 0 then return end
  end
end
time_row("8", "wrapped text of N KB scrolled (N = 100)", 100, function(n)
  local paragraph = string.rep("lantern ", 100)
  local parts, size = {}, 0
  while size < n * 1024 - #paragraph do
    parts[#parts + 1] = paragraph
    size = size + #paragraph + 1
  end
  local text = table.concat(parts, "\n")
  return {text = text, flat = app('<text>' .. text:gsub("\n", " ") .. '</text>')}
end, function(input)
  tiko.CreateApp('<application><window id="w" title="Costs" width="400" height="300"><vgroup>' ..
                 '<textview id="tv"/></vgroup></window></application>')
  tiko.Set("tv", "Text", input.text)
  settle()
  robot.Key("tv", "end")
  for _ = 1, 10 do robot.Key("tv", "pageup") end
  robot.Key("tv", "home")
  settle()
  local _, _, w, h = robot.Box("w")
  robot.Resize("w", w * 2, h)
  settle()
  tiko.FreeApp()
end, function(input) create(input.flat) end)

print(string.format("%-3s %-44s %11s %11s   %s   %s   %s", "#", "what (1x size)", "1x", "10x", "10x/1x", " baseline",
                    "over it"))
for _, row in ipairs(rows) do print(row) end
