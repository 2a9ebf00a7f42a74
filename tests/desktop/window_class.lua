-- Desktop windows as a window manager sees them: each is of the script's
-- class (WM_CLASS: the script's name, then the application's Base), new
-- windows are placed by the window manager (two of the same size do not
-- land on one another), and requesters are transient for the window they
-- belong to (WM_TRANSIENT_FOR), centred on it and titled even when the
-- script gives no title.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

SetAppInfo{title = "Class test"}
tiko.CreateApp(string.format([[
<application>
  <window id="main" title="Class test" notify="CloseRequest">
    <vgroup>
      <popfile id="file" file="%s/" notify="File"/>
      <button id="ok">OK</button>
    </vgroup>
  </window>
  <window id="second" title="Second window">
    <vgroup><button>Another</button><button>Two</button></vgroup>
  </window>
</application>]], data))
tiko.Set("second", "Open", true)
local id = D.window("main")
local second = D.window("second")

-- What a shell command prints.
local function run(command)
  local p = assert(io.popen(command))
  local out = p:read("a")
  p:close()
  return out
end

-- Left, top, width and height of a window on the screen (xwininfo).
local function geometry(info)
  return tonumber(info:match("Absolute upper%-left X:%s*(%-?%d+)")), tonumber(info:match("Absolute upper%-left Y:%s*(%-?%d+)")),
         tonumber(info:match("Width:%s*(%d+)")), tonumber(info:match("Height:%s*(%d+)"))
end

T.eq(run("xprop -id " .. id .. " WM_CLASS"), 'WM_CLASS(STRING) = "window_class", "Classtest"\n',
     "the main window's class")
T.eq(run("xprop -id " .. second .. " WM_CLASS"), 'WM_CLASS(STRING) = "window_class", "Classtest"\n',
     "the second window's class")
local x1, y1 = geometry(run("xwininfo -id " .. id))
local x2, y2 = geometry(run("xwininfo -id " .. second))
T.ok(x1 ~= x2 or y1 ~= y2, string.format("the window manager placed the windows apart: %d,%d and %d,%d", x1, y1, x2, y2))
tiko.Set("second", "Open", false)

-- A requester found by its title: its class, owner and place, written to a
-- file by the person's side before they close it with Escape.
local function inspect(title, file)
  return {
    "xdotool search --sync --name '^" .. title .. "$' windowactivate --sync",
    "w=$(xdotool search --name '^" .. title .. "$' | head -n 1); { xprop -id $w WM_CLASS WM_TRANSIENT_FOR; xwininfo -id $w; } > " .. file,
    "xdotool key Escape",
  }
end

local function checkRequester(what, file)
  local f = assert(io.open(file), what .. ": nothing was written")
  local out = f:read("a")
  f:close()
  T.ok(out:find('WM_CLASS%(STRING%) = "window_class", "Classtest"'), what .. " is of the script's class: " .. out)
  local owner = out:match("WM_TRANSIENT_FOR%(WINDOW%): window id # (0x%x+)")
  T.eq(owner and tonumber(owner), id, what .. " is transient for the main window")
  local rx, ry, rw, rh = geometry(out)
  local mx, my, mw, mh = geometry(run("xwininfo -id " .. id))
  T.ok(math.abs((rx + rw / 2) - (mx + mw / 2)) <= 2 and math.abs((ry + rh / 2) - (my + mh / 2)) <= 2,
       string.format("%s is centred on its window: %d,%d %dx%d over %d,%d %dx%d", what, rx, ry, rw, rh, mx, my, mw, mh))
end

-- The message requester, from a script with no window named.
local messageLog = data .. "/window_class_message.txt"
os.remove(messageLog)
D.act(inspect("Question", messageLog), data .. "/window_class_message.log")
T.eq(tiko.Request("Question", "Go on?", "_Yes|_No"), 0, "Escape answers the last button")
checkRequester("the message requester", messageLog)

-- The file requester of a pop-up gadget with no title: "Open File".
local fileLog = data .. "/window_class_file.txt"
os.remove(fileLog)
local l, t, w, h = robot.Box("file")
local _, left, top = robot.Desktop("main")
local steps = {D.move(id, l + w - 8 - left, t + h // 2 - top), "xdotool click 1"}
for _, step in ipairs(inspect("Open File", fileLog)) do steps[#steps + 1] = step end
steps[#steps + 1] = "sleep 0.5"
steps[#steps + 1] = "wmctrl -i -c " .. id
D.act(steps, data .. "/window_class_file.log")
InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "main" then EndEventLoop() end
end}
RunEventLoop()
checkRequester("the file requester", fileLog)
T.eq(robot.Requests()[#robot.Requests()].title, "Open File", "the file requester's title")
tiko.FreeApp()
