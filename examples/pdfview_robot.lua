-- The PDF viewer without a desktop: the robot opens each file through the
-- file requester, steps two pages with PageDown, zooms in, clicks a
-- bookmark, pages through every page noting the bookmark the tree lights,
-- follows a link on a page and searches a word, as a person would, and
-- writes pictures of the window on the way. A file that cannot be opened
-- gets the viewer's error requester, and the viewer goes on. Last it resizes
-- the window under Fit width, Fit page and a zoom chosen by hand.
--
-- Run it with:  build/bin/kestrune examples/pdfview_robot.lua [FOLDER [FILE[=WORD] ...]]
-- (FOLDER defaults to "pdfview-screenshots"; without files it makes the
-- report of examples/report.lua there and opens it; WORD is what to search,
-- by default "report").
local folder = ... or "pdfview-screenshots"
local files = {select(2, ...)}
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or ""
os.execute("mkdir -p '" .. folder .. "'")
Require("ferrolin")
Require("robot")

if #files == 0 then -- the report that examples/report.lua writes
  local saved = arg
  arg = {[1] = folder}
  dofile(here .. "report.lua")
  arg = saved
  files[1] = folder .. "/report.pdf"
end

-- The viewer's requesters (a file it cannot open) are answered with OK and pictured.
local request, asked = tiko.Request, 0
tiko.Request = function(title, body, ...)
  asked = asked + 1
  robot.Answer("button", 0)
  local answer = request(title, body, ...)
  print("requester: " .. body:gsub("\n.*", ""))
  assert(robot.RequesterShot(string.format("%s/pdfview_requester_%d.png", folder, asked)) == 1, "requester picture")
  return answer
end

-- Runs what the robot queued and every event it caused.
local function drain()
  for _ = 1, 500 do
    if CheckEvents() == 0 and robot.Pending() == 0 then return end
  end
  error("the viewer never settled")
end
local function settle()
  drain()
  robot.Pump() -- what the widget layer deferred
  drain()
end

local shots = {}
local function picture(name)
  local file = string.format("%s/%s.png", folder, name)
  assert(robot.Screenshot(file, "main") == 1, "window picture " .. name)
  shots[#shots + 1] = name .. ".png"
end

local V -- the viewer's state (the global table pdfview)
local function where() return string.format("page %d of %d", V.page, V.pages) end

-- The bookmarks as the tree shows them: one line, nested in brackets.
local function treeText(entry)
  local parts = {}
  local found, e = tiko.DoMethod("marks", "GetEntry", entry, "Head")
  while found == 1 do
    local text = e.items[0]
    if e.node == 1 then
      tiko.DoMethod("marks", "Open", e.id)
      text = text .. " [" .. treeText(e.id) .. "]"
    end
    parts[#parts + 1] = text
    found, e = tiko.DoMethod("marks", "GetEntry", e.id, "Next")
  end
  return table.concat(parts, ", ")
end

-- The rows of the open tree, in order: each entry's id and text.
local function treeRows(entry, rows)
  rows = rows or {}
  local found, e = tiko.DoMethod("marks", "GetEntry", entry, "Head")
  while found == 1 do
    rows[#rows + 1] = {id = e.id, text = e.items[0]}
    if e.node == 1 then treeRows(e.id, rows) end
    found, e = tiko.DoMethod("marks", "GetEntry", e.id, "Next")
  end
  return rows
end

-- The text of the bookmark the tree shows lit, "-" for none.
local function litMark()
  local id = tiko.Get("marks", "Active")
  for _, entry in ipairs(treeRows("Root")) do
    if entry.id == id then return entry.text end
  end
  return "-"
end

local function walk(file, word, n)
  local name = string.format("pdfview_%d", n)
  robot.Answer("text", file)
  robot.Menu("open")
  settle()
  if V.file ~= file then
    print(string.format("not opened: %s (the viewer shows %s)", file:match("[^/]*$"),
                        V.file and V.file:match("[^/]*$") .. ", " .. where() or "nothing"))
    return
  end
  print(string.format("opened %s: %d pages, title %q", file:match("[^/]*$"), V.pages, tiko.Get("doctitle", "Text")))
  print("bookmarks: " .. treeText("Root"))
  picture(name .. "_page1")

  -- Two pages on with the keyboard, then larger.
  robot.Key("page", "pagedown")
  robot.Key("page", "pagedown")
  settle()
  print("after PageDown twice: " .. where())
  picture(name .. "_pagedown")
  robot.Click("tbzoomin")
  settle()
  print(string.format("zoom: %s", tiko.Get("zoominfo", "Text")))
  robot.Click("tbzoomout")
  settle()

  -- A bookmark whose page is not the one shown: its row clicked. The lit
  -- one (the section shown) is the tree's active row already, so a click
  -- changes nothing there: a double click picks it.
  for row, entry in ipairs(treeRows("Root")) do
    local target = V.targets[tonumber(entry.id:match("%d+"))]
    if target > 0 and target ~= V.page then
      local lit = tiko.Get("marks", "Active") == entry.id
      robot.Row("marks", row - 1, 0, lit and 1 or 0)
      settle()
      print(string.format("bookmark %q%s: %s", entry.text, lit and " (lit: a double click)" or "", where()))
      picture(name .. "_bookmark")
      break
    end
  end

  -- The tree lights the bookmark of the section shown, page by page: from
  -- here to the last page, then from the first page back to here.
  local lit, from = {}, V.page
  local function note() lit[#lit + 1] = string.format("%d %s", V.page, litMark()) end
  note()
  while V.page < V.pages do
    robot.Key("page", "pagedown")
    settle()
    note()
  end
  robot.Key("page", "home")
  settle()
  while V.page < from do
    note()
    robot.Key("page", "pagedown")
    settle()
  end
  print("lit bookmarks: " .. table.concat(lit, ", "))

  -- The first page with a link, from the first page on; its first link clicked.
  robot.Key("page", "home")
  settle()
  while #V.links == 0 and V.page < V.pages do
    robot.Key("page", "pagedown")
    settle()
  end
  local link = V.links[1]
  if link then
    local from = V.page
    tiko.DoMethod("page", "Scroll", 0, 0)
    settle()
    robot.Point("page", V.left + link.x + link.w // 2, 16 + link.y + link.h // 2)
    settle()
    print(string.format("link on page %d: %s, %s", from, tiko.Get("message", "Text"), where()))
    picture(name .. "_link")
  end

  -- A word searched: Ctrl+F, the word, Return, and Return again for the next match.
  robot.Key("main", "f", "control")
  robot.Type("find", word)
  robot.Key("find", "return")
  settle()
  print(string.format("search %q: %d matches; %s", word, #V.matches, tiko.Get("message", "Text")))
  if #V.matches > 0 then picture(name .. "_search") end
end

-- Fit width and fit page follow the window's size; a zoom chosen by hand
-- stays. Each line tells the canvas's size, the page's size in pixels, the
-- zoom the statusbar shows and how often the page was rendered meanwhile.
local renders = 0
local function sizes(what)
  local cw, ch = tiko.Get("page", "Width"), tiko.Get("page", "Height")
  local pw, ph = GetBrushSize(V.brush)
  print(string.format("%s: canvas %dx%d, page %dx%d, zoom %s, renders %d", what, cw, ch, pw, ph,
                      tiko.Get("zoominfo", "Text"), renders))
  renders = 0
end
local function resize(...) -- sizes one after another in one turn of the loop, as a drag gives them
  for _, size in ipairs({...}) do robot.Resize("main", size[1], size[2]) end
  settle()
end
local function resizing()
  V.shown = function() renders = renders + 1 end
  resize({800, 600})
  robot.Menu("fitwidth")
  settle()
  sizes("fit width")
  resize({900, 600})
  sizes("fit width, wider")
  resize({920, 600}, {950, 600}, {980, 600})
  sizes("fit width, wider in three steps")
  robot.Menu("fitpage")
  settle()
  sizes("fit page")
  resize({900, 600}, {800, 600})
  sizes("fit page, narrower")
  resize({800, 700})
  sizes("fit page, taller")
  robot.Click("tbzoomin")
  settle()
  sizes("zoom in")
  resize({700, 560})
  sizes("zoom in, smaller")
  robot.Menu("fitpage")
  settle()
  sizes("fit page again")
  robot.Click("tbzoomout")
  settle()
  sizes("zoom out")
  resize({tiko.Get("main", "Width"), tiko.Get("main", "Height")}) -- the size the window had
  V.shown = nil
end

-- The viewer runs these steps instead of waiting for a person.
PDFVIEW_STEPS = function()
  V = pdfview
  for n, given in ipairs(files) do
    local file, word = given:match("^(.-)=(.*)$")
    walk(file or given, word or "report", n)
  end
  if V.file then resizing() end
  -- A file dropped on the page area opens too.
  local first = files[1]:match("^(.-)=") or files[1]
  robot.Drop("page", 30, 30, {first})
  settle()
  print("dropped on the page: " .. (V.file and V.file:match("[^/]*$") .. ", " .. where() or "nothing opened"))
  print("the host is alive: " .. (V.file and V.file:match("[^/]*$") .. ", " .. where() or "no document"))
  picture("pdfview_window")
  robot.Menu("close") -- the page goes, the canvas shows its hint again
  settle()
  local failed = 0 -- requesters of callbacks that failed (the plugin's own, titled "Ferrolin")
  for _, r in ipairs(robot.Requests()) do if r.title == "Ferrolin" then failed = failed + 1 end end
  print("closed; callback errors: " .. failed)
end

dofile(here .. "pdfview.lua")
print("screenshots written to " .. folder .. ": " .. table.concat(shots, ", "))
