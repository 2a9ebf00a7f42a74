-- Helpers of the desktop tests: where a widget stands in its desktop window,
-- and a person's actions (xdotool, wmctrl) run beside the script, which
-- meanwhile waits for events in the host's loop.
local D = {}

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

-- This host's process id.
local function hostPid()
  local f = assert(io.open("/proc/self/stat"))
  local pid = f:read("a"):match("^(%d+)")
  f:close()
  return pid
end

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
-- corner) and waits until it is there: it must not be there already.
function D.move(id, x, y)
  return string.format("xdotool mousemove --sync --window %d %d %d", id, math.max(0, x), math.max(0, y))
end

-- How many pixels of two pictures differ by more than the fuzz (ImageMagick).
function D.differing(a, b, fuzz)
  local p = assert(io.popen(string.format("compare -metric AE -fuzz %d%% %s %s null: 2>&1", fuzz, a, b)))
  local out = p:read("a")
  p:close()
  return tonumber(out:match("^%s*([%d%.e%+]+)")), out
end

return D
