-- The PDF viewer on a real (virtual) desktop: Ctrl+O opens the file
-- requester (in the file's folder), the file's name is typed and Return
-- opens it; PageDown twice
-- goes to page 3; a click on the bookmark "First chapter" goes back to page 1.
-- Then View/Fit width by the keyboard, and the window made wider twice by the
-- window manager: the page is rendered again at each width, at the zoom that
-- fits it. PageDown lights the next section's bookmark.
-- Each step's screenshot of the desktop window shows the layer's picture of
-- it, and the page on the canvas is the one the robot's run of the same
-- viewer (examples/pdfview_robot.lua, headless) pictured for that page.
-- Arguments: the viewer and its robot twin.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local viewer, twin = ...
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local file = os.getenv("KS_FIXTURES") .. "/structure.pdf"

-- The robot's pictures of the same file: page 3 after PageDown twice, page 1 after the bookmark.
local robotShots = data .. "/pdfview_robot"
os.execute("rm -rf '" .. robotShots .. "'")
local code, out = T.runHost(string.format("arg = nil; local f = assert(loadfile(%q)); f(%q, %q)", twin, robotShots,
                                          file .. "=chapter"), "--headless")
T.eq(code, 0, "the robot's run: " .. out)
T.inOrder(out, {"after PageDown twice: page 3 of 3", 'bookmark "First chapter": page 1 of 3'})

local shots, pages, states = {}, {}, {}
PDFVIEW_STEPS = function()
  local V = pdfview
  local id = D.window("main")
  -- The requester opens in the fixtures' folder (the file field's folder); the person types the name.
  tiko.Set("file", "nonotify", true, "File", file:match("^(.*/)"))
  -- Every page shown: which one, and the layer's picture of the window then.
  V.shown = function()
    local step = #pages + 1
    pages[step] = V.page
    states[step] = {zoom = tiko.Get("zoominfo", "Text"), width = tiko.Get("page", "Width"), lit = tiko.Get("marks", "Active")}
    robot.Screenshot(string.format("%s/pdfview_layer_%d.png", data, step), "main")
  end
  for i = 1, 3 do
    shots[i] = string.format("%s/pdfview_desktop_%d.xwd", data, i)
    os.remove(shots[i])
  end
  -- The bookmark's row: the tree's frame (4 px) and title line (17 px), then rows of 16 px.
  local function rowAt(n)
    local x = D.at("main", "marks", 0, 0) + 60
    return x, select(2, D.at("main", "marks", 0.5, 0)) + 4 + 17 + n * 16 + 8
  end
  local function settled(n) return {"sleep 0.6", "xwd -id " .. id .. " -silent -out " .. shots[n]} end
  local steps = {
    "xdotool windowactivate --sync " .. id,
    "xdotool key ctrl+o",
    "xdotool search --sync --name '^Open a PDF file$' windowactivate --sync",
    "xdotool type --delay 20 " .. file:match("[^/]*$"), "xdotool key Return",
  }
  local function add(list) for _, s in ipairs(list) do steps[#steps + 1] = s end end
  add(settled(1))
  add({"xdotool windowactivate --sync " .. id, "xdotool key Next", "xdotool key Next"})
  add(settled(2))
  local bx, by = rowAt(1) -- First chapter (Contents is row 0, every folder open)
  add({D.move(id, bx, by), "xdotool click 1"})
  add(settled(3))
  -- View (the third menu), its third item: Fit width. Then wider, and wider again.
  local _, left, top, right, bottom = robot.Desktop("main")
  local _, _, width, height = robot.Box("main")
  width, height = width - left - right, height - top - bottom
  add({"xdotool key F10", "xdotool key Right", "xdotool key Right", "xdotool key Down", "xdotool key Down", "xdotool key Return", "sleep 0.6"})
  add({string.format("xdotool windowsize --sync %s %d %d", id, width + 80, height), "sleep 0.6"})
  add({string.format("xdotool windowsize --sync %s %d %d", id, width + 160, height), "sleep 0.6"})
  add({"xdotool key Next", "sleep 0.6"})
  -- The window's own size again (the pictures above are compared at it).
  add({string.format("xdotool windowsize --sync %s %d %d", id, width, height), "sleep 0.6"})
  add({"wmctrl -i -c " .. id})
  D.act(steps, data .. "/pdfview_desktop.log")
  RunEventLoop()

  -- The window is still there (the viewer frees it after these steps).
  T.eq(table.concat(pages, " ", 1, 8), "1 2 3 1 1 1 1 2",
       "the pages shown: the file opened, PageDown twice, the bookmark, fit width at three widths, PageDown")
  local fitted = {}
  for step = 5, 7 do
    local s = states[step]
    fitted[#fitted + 1] = string.format("%s at %d px", s.zoom, s.width)
  end
  local wider, widest = states[6], states[7]
  local function percent(state) return tonumber(state.zoom:match("%d+")) end
  T.ok(states[5].width < wider.width and wider.width < widest.width, "the canvas wider, then wider again: " .. table.concat(fitted, ", "))
  T.ok(percent(states[5]) < percent(wider) and percent(wider) < percent(widest),
       "the fitted zoom followed the window: " .. table.concat(fitted, ", "))
  T.eq(states[8].zoom, widest.zoom, "PageDown keeps the fitted zoom")
  T.eq(states[4].lit .. " " .. states[8].lit, "bm2 bm3", "lit: First chapter after its click, Section 1.1 on page 2")

  -- The desktop showed what the layer drew at each of the three steps.
  for i, step in ipairs({1, 3, 4}) do
    local differing, allowed, answer = D.showsLayer("main", shots[i], string.format("%s/pdfview_layer_%d.png", data, step))
    T.ok(differing and differing <= allowed, "step " .. i .. ": the desktop shows the layer's picture: " .. answer)
  end

  -- The canvas in the layer's pictures is the robot's picture of the same page.
  local l, t, w, h = robot.Box("page")
  local function canvas(png, out)
    T.eq(os.execute(string.format("convert %s -crop %dx%d+%d+%d +repage %s", png, w, h, l, t, out)), true, "crop " .. png)
    return out
  end
  for _, c in ipairs({{3, "pdfview_1_pagedown.png", "page 3"}, {4, "pdfview_1_bookmark.png", "page 1"}}) do
    local mine = canvas(string.format("%s/pdfview_layer_%d.png", data, c[1]), string.format("%s/pdfview_canvas_%d.png", data, c[1]))
    local theirs = canvas(robotShots .. "/" .. c[2], robotShots .. "/canvas_" .. c[2])
    local differing, answer = D.differing(mine, theirs, 3)
    T.ok(differing and differing <= w * h // 100, c[3] .. ": the robot pictured the same page: " .. tostring(answer))
  end
  local differing = D.differing(data .. "/pdfview_canvas_3.png", data .. "/pdfview_canvas_4.png", 3)
  T.ok(differing > 20, "pages 3 and 1 look different (their headings): " .. tostring(differing))
end

dofile(viewer)
