-- Small assertions for script tests. Load with: local T = dofile(os.getenv("KS_TESTLIB"))
local T = {}

local function show(v)
  if type(v) == "string" then return string.format("%q", v) end
  return tostring(v)
end

function T.eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what or "value", show(expected), show(actual)), 2)
  end
end

function T.ok(value, what)
  if not value then error((what or "condition") .. " does not hold", 2) end
end

-- The call must fail with exactly this message.
function T.fails(message, f, ...)
  local ok, err = pcall(f, ...)
  if ok then error(string.format("expected the error %s, but the call succeeded", show(message)), 2) end
  if err ~= message then
    error(string.format("expected the error %s, got %s", show(message), show(err)), 2)
  end
end

-- The call must fail with a message matching the Lua pattern.
function T.failsLike(pattern, f, ...)
  local ok, err = pcall(f, ...)
  if ok then error("expected an error matching " .. pattern .. ", but the call succeeded", 2) end
  if not tostring(err):find(pattern) then
    error(string.format("expected an error matching %s, got %s", pattern, show(err)), 2)
  end
end

-- Runs the host on a script text and returns its exit code and everything it printed.
function T.runHost(script, hostArgs, env)
  -- A name no other test can have: tests run side by side, and under the address
  -- sanitizer two hosts started in the same second draw the same random numbers.
  local path = os.tmpname()
  local f = assert(io.open(path, "w"))
  f:write(script)
  f:close()
  local cmd = string.format("%s%s %s %s 2>&1", env and (env .. " ") or "", os.getenv("KS_HOST"), hostArgs or "", path)
  local p = assert(io.popen(cmd))
  local out = p:read("a")
  local _, _, code = p:close()
  os.remove(path)
  return code, out
end

-- Runs an example script (called with the folder for its pictures, emptied
-- first) as a host would; it must end normally. Returns what it printed.
function T.runExample(example, folder)
  os.execute("rm -rf '" .. folder .. "'")
  local code, out = T.runHost(string.format("arg = nil; local f = assert(loadfile(%q)); f(%q)", example, folder))
  T.eq(code, 0, "the example ends normally: " .. out)
  return out
end

-- The lines must appear in the text in this order.
function T.inOrder(text, lines)
  local at = 1
  for _, line in ipairs(lines) do
    local s, e = text:find(line, at, true)
    if not s then error("missing or out of order: " .. line .. "\n" .. text, 2) end
    at = e + 1
  end
end

-- Each named file of the folder must be a PNG picture.
function T.pictures(folder, names)
  for _, name in ipairs(names) do
    local f = io.open(folder .. "/" .. name, "rb")
    T.ok(f, name .. " written")
    T.eq(f:read(8), "\137PNG\r\n\26\n", name .. " is a PNG file")
    f:close()
  end
end

-- Writes a text file, making its folder first.
function T.writeFile(path, text)
  os.execute("mkdir -p '" .. path:match("^(.*)/") .. "'")
  local f = assert(io.open(path, "w"))
  f:write(text)
  f:close()
end

-- Handles everything the robot queued and every event it caused (needs the robot).
function T.drain()
  for _ = 1, 200 do
    if CheckEvents() == 0 and robot.Pending() == 0 then return end
  end
  error("the input never settled", 2)
end

-- Drains, lets the widget layer run what it deferred (robot.Pump), and drains again.
function T.settle()
  T.drain()
  robot.Pump()
  T.drain()
end

-- Collects the GUI plugin's events, each as the text `describe(msg)` makes of it;
-- the function returned drains the input and answers the texts since its last call,
-- joined by blanks.
function T.eventLog(describe)
  local got = {}
  InstallEventHandler{Ferrolin = function(msg) got[#got + 1] = describe(msg) end}
  return function()
    T.drain()
    local s = table.concat(got, " ")
    got = {}
    return s
  end
end

-- Over a widget's box in a window's picture, the 2 x 2 pixel blocks aligned
-- on even window coordinates: how many hold more than one colour, of how
-- many (a picture blown up twice from a smaller one has none; needs the robot).
function T.mixedBlocks(window, widget)
  local l, t, w, h = robot.Box(widget)
  local mixed, blocks = 0, 0
  for y = t - t % 2, t + h - 2, 2 do
    for x = l - l % 2, l + w - 2, 2 do
      local a, b = robot.Pixel(window, x, y), robot.Pixel(window, x + 1, y)
      local c, d = robot.Pixel(window, x, y + 1), robot.Pixel(window, x + 1, y + 1)
      if a ~= b or a ~= c or a ~= d then mixed = mixed + 1 end
      blocks = blocks + 1
    end
  end
  return mixed, blocks
end

-- The darkest pixel of a box of a window's picture (window coordinates), as the sum of its red, green
-- and blue (0 black, 765 white; needs the robot).
function T.darkest(window, x0, y0, width, height)
  local least = 765
  for y = y0, y0 + height - 1 do
    for x = x0, x0 + width - 1 do
      local rgb = robot.Pixel(window, x, y)
      least = math.min(least, (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF))
    end
  end
  return least
end

return T
