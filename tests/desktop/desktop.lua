-- Helpers of the desktop tests: where a widget stands in its desktop window,
-- and a person's actions (xdotool, wmctrl) run beside the script, which
-- meanwhile waits for events in the host's loop.
local D = {}
local T = dofile(os.getenv("KS_TESTLIB"))

-- The X11 window showing a layer window; the pump shows it first.
function D.window(name)
  CheckEvents()
  local id, left, top = robot.Desktop(name)
  if id == 0 then error("window " .. name .. " is not on the desktop") end
  return id, left, top
end

-- A place in a widget in desktop-window coordinates: fx, fy of its width and height.
function D.at(window, widget, fx, fy)
  local _, left, top = robot.Desktop(window)
  local l, t, w, h = robot.Box(widget)
  return math.floor(l + (fx or 0.5) * (w - 1)) - left, math.floor(t + (fy or 0.5) * (h - 1)) - top
end

-- Where a click by the robot at x, y of a text editor puts its cursor (apart
-- from the last click, so never a double click).
function D.cursorAt(editor, x, y)
  robot.Clock(1000)
  robot.Point(editor, x, y)
  T.drain()
  return tiko.Get(editor, "CursorPos")
end

-- This host's process id.
local function hostPid()
  local f = assert(io.open("/proc/self/stat"))
  local pid = f:read("a"):match("^(%d+)")
  f:close()
  return pid
end

D.hostPid = hostPid

-- Runs shell commands one after another in the background, a short pause
-- between them (each xdotool is a client of its own; the pause lets the
-- script's pump read each action before the next comes). When one fails,
-- the host gets the break, so the waiting script ends with an error.
function D.act(commands, log)
  local script = table.concat(commands, "\nsleep 0.15\n")
  if os.getenv("KS_DESKTOP_TRACE") then script = "PS4='+ $(date +%T.%N) '\nset -x\n" .. script end
  local f = assert(io.open(log .. ".sh", "w"))
  f:write("set -e\ntrap 'echo \"a step failed\" >&2; kill -INT " .. hostPid() .. "' ERR\nsleep 0.3\n" .. script .. "\n")
  f:close()
  os.execute("bash " .. log .. ".sh > " .. log .. " 2>&1 &")
end

-- Moves the pointer to a place in a desktop window (at least its top left
-- corner) and waits until it is there. xdotool's wait ends when the pointer
-- has moved, so it would wait for ever were the pointer there already (where
-- the window manager puts a window varies): a step one pixel beside comes first.
function D.move(id, x, y)
  x, y = math.max(0, x), math.max(0, y)
  return string.format("xdotool mousemove --window %d %d %d; xdotool mousemove --sync --window %d %d %d", id, x + 1,
                       y + 1, id, x, y)
end

-- This process's CPU time (user and system) in seconds, from /proc.
function D.cpuSeconds()
  local f = assert(io.open("/proc/self/stat"))
  local stat = f:read("a")
  f:close()
  local fields = {}
  for field in stat:match("%) (.*)$"):gmatch("%S+") do fields[#fields + 1] = field end
  if not D.ticksPerSecond then
    local p = assert(io.popen("getconf CLK_TCK"))
    D.ticksPerSecond = tonumber(p:read("a"))
    p:close()
  end
  return (tonumber(fields[12]) + tonumber(fields[13])) / D.ticksPerSecond -- utime and stime
end

-- How many pixels of two pictures differ by more than the fuzz (ImageMagick).
function D.differing(a, b, fuzz)
  local p = assert(io.popen(string.format("compare -metric AE -fuzz %d%% %s %s null: 2>&1", fuzz, a, b)))
  local out = p:read("a")
  p:close()
  return tonumber(out:match("^%s*([%d%.e%+]+)")), out
end

-- A pixel of a picture file as "r,g,b" in 0 to 255 (ImageMagick).
function D.pixel(picture, x, y)
  local p = assert(io.popen(string.format(
    "convert %s -format '%%[fx:int(255*r)],%%[fx:int(255*g)],%%[fx:int(255*b)]' -crop 1x1+%d+%d info:", picture, x, y)))
  local out = p:read("a")
  p:close()
  return out
end

-- Whether a desktop window's screenshot (xwd) shows the layer's picture of it
-- (a PNG of the whole layer window, borders included): the number of pixels
-- that differ beyond a small tolerance, the number allowed, and compare's answer.
function D.showsLayer(window, xwd, layerPng)
  local _, bl, bt, br, bb = robot.Desktop(window)
  local _, _, w, h = robot.Box(window)
  local base = layerPng:gsub("%.png$", "")
  local crop = string.format("convert %s -crop %dx%d+%d+%d +repage %s_inside.png", layerPng, w - bl - br,
                             h - bt - bb, bl, bt, base)
  if os.execute(crop) ~= true then return nil, 0, "cropping " .. layerPng .. " failed" end
  local png = xwd:gsub("%.xwd$", "") .. ".png"
  if os.execute(string.format("convert xwd:%s %s", xwd, png)) ~= true then return nil, 0, "converting " .. xwd .. " failed" end
  local differing, out = D.differing(png, base .. "_inside.png", 3)
  return differing, (w - bl - br) * (h - bt - bb) // 100, out
end

return D
