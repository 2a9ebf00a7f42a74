-- The HTML view's page read through the desktop's accessibility bus by a
-- client (a11y_client.py "html"): the page's text in reading order, its links
-- and heading as children named by their text, and a link's action following
-- it with the same notification the script gets for a click on it; the next
-- page's links replace the first page's, which are gone.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local A = dofile("a11y.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local out = data .. "/a11y_html.txt"

local dir = data .. "/a11y_html"
local function page(name, title, body)
  T.writeFile(dir .. "/" .. name, "<html><head><title>" .. title .. "</title></head><body>" .. body .. "</body></html>")
end
-- The first link is a block at the top of the page, where a person clicks it.
page("first.html", "Reading list",
     '<a href="second.html" style="display:block;height:40px">Second page</a>' ..
     "<h1>Reading   list</h1><p>Two\npages follow;<span style='display:none'> unseen</span><br>" ..
     "see also <a href='third.html'>the <b>third</b> page</a>.</p>")
page("second.html", "Second page", "<p>Reached.</p><p><a href='first.html'>Back</a></p>")
page("third.html", "Third page", "<p>The third.</p>")

tiko.CreateApp([[
<application>
  <window id="main" title="HTML reading" width="400" height="300" notify="CloseRequest">
    <vgroup><htmlview id="view" file="]] .. dir .. [[/first.html" notify="CanGoBack"/></vgroup>
  </window>
</application>]])

-- The view's notifications: the first from the bus's action; once the client has
-- read the next page, the page the script went back to; then a person's click on
-- the same link.
local heard, phase = {}, "bus"
InstallEventHandler{Ferrolin = function(msg)
  if msg.id ~= "view" or msg.attribute ~= "CanGoBack" then return end
  local said = string.format("%s=%s %s %s", msg.attribute, tostring(tiko.Get("view", "CanGoBack")), tiko.Get("view", "URL"),
                             tiko.Get("view", "Title"))
  if phase == "bus" then
    heard.bus = said
    phase = "client"
  elseif phase == "back" then
    heard.back = said
    phase = "click"
    local id = D.window("main")
    local x, y = D.at("main", "view", 0.2, 0.05)
    D.act({"xdotool windowactivate --sync " .. id, D.move(id, x, y), "xdotool click 1"}, data .. "/a11y_html.log")
  elseif phase == "click" then
    heard.click = said
  end
end}
D.window("main")
A.start("html", out)
-- The loop serves the client's requests; it ends with the click heard, or after a minute.
local deadline = os.time() + 60
while not heard.click and os.time() < deadline do
  CheckEvents()
  local written = phase == "client" and io.open(out)
  if written then
    written:close()
    phase = "back"
    tiko.DoMethod("view", "GoBack")
  end
  os.execute("sleep 0.02")
end

local seen, log = A.seen(out)
T.eq(seen.done, "yes", "the client went through: " .. log)
T.eq(seen.text, "Second page|Reading list|Two pages follow;|see also the third page.",
     "the page's text in reading order: a block on lines of its own, spaces folded, a break, nothing hidden")
T.eq(seen.items, "link:Second page,heading:Reading list:1,link:the third page",
     "the links and the heading by their text, in the page's order; the heading's level")
T.eq(seen.actions, "jump,click", "a link's actions")
T.eq(seen["heading actions"], "0", "a heading has none")
T.eq(seen.parent, "document web:0", "a link's parent is the page")
T.eq(heard.bus, "CanGoBack=1 file://" .. dir .. "/second.html Second page", "the bus's action followed the link")
T.eq(heard.back, "CanGoBack=0 file://" .. dir .. "/first.html Reading list", "back on the first page")
T.eq(heard.click, heard.bus, "a click on the link gives the same notification")
T.eq(seen["next links"], "Back", "the second page's links")
T.eq(seen["old link"], "defunct", "the first page's link went with its page")
tiko.FreeApp()
