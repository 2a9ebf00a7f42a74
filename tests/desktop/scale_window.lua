-- Run by scale.lua with the scale settings of its choice: a window on the
-- desktop, measured by the window manager's side (xwininfo) and captured
-- (xwd), then closed. Prints its inside's size on the desktop, how many
-- pixels of the capture differ from the layer's picture (and how many may),
-- and, over a label's text, how many aligned 2 x 2 pixel blocks of the
-- picture hold more than one colour (a picture blown up twice has none).
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local T = dofile(os.getenv("KS_TESTLIB"))
local base = arg[1]

tiko.CreateApp([[
<application>
  <window id="main" title="Scale" notify="CloseRequest">
    <vgroup>
      <hgroup><label id="label">Name: Alice Liddell</label><textentry id="name">Alice</textentry></hgroup>
      <hgroup><button id="ok">_Order</button><button>Cancel</button></hgroup>
    </vgroup>
  </window>
</application>]])
local id = D.window("main")
D.act({
  "xdotool windowactivate --sync " .. id,
  "sleep 0.5",
  "xwininfo -id " .. id .. " > " .. base .. ".txt",
  "xwd -id " .. id .. " -silent -out " .. base .. ".xwd",
  "wmctrl -i -c " .. id,
}, base .. ".log")
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()

local f = assert(io.open(base .. ".txt"))
local info = f:read("a")
f:close()
print(string.format("size %s %s", info:match("Width:%s*(%d+)"), info:match("Height:%s*(%d+)")))
robot.Screenshot(base .. "_layer.png", "main")
local differing, allowed, out = D.showsLayer("main", base .. ".xwd", base .. "_layer.png")
print(string.format("shows %s %d %s", tostring(differing), allowed, differing and "" or out))
local mixed, blocks = T.mixedBlocks("main", "label")
print(string.format("blocks %d %d", mixed, blocks))
tiko.FreeApp()
