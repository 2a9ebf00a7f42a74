-- Pageviews on a real (virtual) desktop: a click on a tab and a click on a
-- list row show that page and report Active, as a person's mouse gives them;
-- after the click on a tab, Ctrl+PageUp and Ctrl+PageDown step the pages.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="Pageview test" notify="CloseRequest">
    <hgroup>
      <pageview id="tabs" notify="Active">
        <vgroup title="One"><button id="t1">First</button></vgroup>
        <vgroup title="Two"><button id="t2">Second</button></vgroup>
        <vgroup title="Three"><button id="t3">Third</button></vgroup>
      </pageview>
      <pageview id="listed" mode="List" notify="Active">
        <vgroup title="Red"><button id="l1">Red page</button></vgroup>
        <vgroup title="Green"><button id="l2">Green page</button></vgroup>
        <vgroup title="Blue"><button id="l3">Blue page</button></vgroup>
      </pageview>
    </hgroup>
  </window>
</application>]])
local id, left, top = D.window("main")

-- The third tab's middle, from the register's own idea of where its tabs are.
local tabs = robot.Object("tabs")
local function part(i, p) return robot.Method(tabs, 0xFA000159, i, p) end
local tl, tt = robot.Box("tabs")
local tabX = tl + part(2, 0) + part(2, 2) // 2 - left
local tabY = tt + part(2, 1) + part(2, 3) // 2 - top
-- The second row's middle: inside the list's frame (4 px) rows follow every 16 px.
local lx = D.at("main", "listed.selector")
local rowY = select(2, D.at("main", "listed.selector", 0.5, 0)) + 4 + 16 + 8
D.act({
  "xdotool windowactivate --sync " .. id,
  D.move(id, tabX, tabY), "xdotool mousedown 1 mouseup 1",
  -- The clicked tabs have the keyboard: Ctrl+PageUp goes back a page, Ctrl+PageDown on again.
  "xdotool key ctrl+Prior", "xdotool key ctrl+Next",
  D.move(id, lx, rowY), "xdotool mousedown 1 mouseup 1",
  "sleep 0.3",
  "import -window " .. id .. " " .. data .. "/desktop_pageview.png",
  "wmctrl -i -c " .. id,
}, data .. "/pageview.log")

local got = {}
InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "Active" then
    got[#got + 1] = msg.id .. " Active " .. tostring(msg.triggervalue)
  elseif msg.attribute == "CloseRequest" then
    got[#got + 1] = msg.id .. " CloseRequest"
    EndEventLoop()
  end
end}
RunEventLoop()
T.eq(table.concat(got, ", "), "tabs Active 2, tabs Active 1, tabs Active 2, listed Active 1, main CloseRequest", "what the pageviews reported")
T.eq(tiko.Get("tabs", "Active"), 2, "the tab's page is on show")
T.eq(tiko.Get("listed", "Active"), 1, "the row's page is on show")
tiko.FreeApp()
