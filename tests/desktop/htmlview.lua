-- The HTML view on a real (virtual) desktop: a person clicks a link and the
-- linked page shows, then clicks Back and the first page shows again. The
-- desktop window is captured after each step (xwd) and compared with the
-- layer's picture of the same moment.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

-- Two pages; the first one's link is a block at its top, in the page's colours.
local dir = data .. "/htmlview_desktop"
local function page(name, title, body)
  T.writeFile(dir .. "/" .. name, "<html><head><title>" .. title .. "</title></head><body>" .. body .. "</body></html>")
end
page("first.html", "First page",
     '<a href="second.html" style="display:block;height:60px;background-color:#d0e0ff">To the second page</a>' ..
     "<p>The first page.</p>")
page("second.html", "Second page", '<h1 style="background-color:#ffd0a0">Second page</h1><p>Reached by the link.</p>')

tiko.CreateApp([[
<application>
  <window id="main" title="HTML view test" width="400" height="300" notify="CloseRequest">
    <vgroup>
      <button id="back">Back</button>
      <htmlview id="view" file="]] .. dir .. [[/first.html" notify="CanGoBack"/>
    </vgroup>
  </window>
</application>]])

local id = D.window("main")
local lx, ly = D.at("main", "view", 0.3, 0.1)
local bx, by = D.at("main", "back")
local shots = {}
for i = 1, 2 do
  shots[i] = string.format("%s/htmlview_desktop_%d.xwd", data, i)
  os.remove(shots[i])
end
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, lx, ly), "xdotool click 1",
  "sleep 0.5",
  "xwd -id " .. id .. " -silent -out " .. shots[1],
  D.move(id, bx, by), "xdotool click 1",
  "sleep 0.5",
  "xwd -id " .. id .. " -silent -out " .. shots[2],
  "wmctrl -i -c " .. id,
}, data .. "/htmlview_desktop.log")

-- Each change of the back flag: the page now shown, and the layer's picture of it.
local seen = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "back" then tiko.DoMethod("view", "GoBack") end
  if msg.id == "back" or msg.attribute == "CanGoBack" then
    local step = #seen + 1
    if step <= 2 then
      seen[step] = tiko.Get("view", "Title")
      robot.Screenshot(string.format("%s/htmlview_layer_%d.png", data, step), "main")
    end
  end
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
T.eq(table.concat(seen, ", "), "Second page, First page", "the pages shown after the click and after Back")

-- What the desktop showed at each step is what the layer drew then.
local _, bl, bt, br, bb = robot.Desktop("main")
local _, _, w, h = robot.Box("main")
local inside = string.format("%dx%d+%d+%d", w - bl - br, h - bt - bb, bl, bt)
for i = 1, 2 do
  local layer, desk = string.format("%s/htmlview_layer_%d", data, i), string.format("%s/htmlview_desktop_%d", data, i)
  T.eq(os.execute(string.format("convert %s.png -crop %s +repage %s_inside.png", layer, inside, layer)), true, "crop")
  T.eq(os.execute(string.format("convert xwd:%s.xwd %s.png", desk, desk)), true, "the screenshot " .. i)
  local differing, out = D.differing(desk .. ".png", layer .. "_inside.png", 3)
  T.ok(differing, "compare answered: " .. out)
  T.ok(differing <= (w - bl - br) * (h - bt - bb) // 100, "step " .. i .. ": pixels that differ: " .. differing)
end
-- The two pictures differ: the page changed on the screen.
local changed = D.differing(data .. "/htmlview_desktop_1.png", data .. "/htmlview_desktop_2.png", 3)
T.ok(changed > 1000, "the link's page and the first page look different on the screen: " .. tostring(changed))
tiko.FreeApp()
