-- A window opened on an X server that has no other client: such a server
-- resets when its last client leaves and refuses connections meanwhile, so
-- the short connection the desktop's resolution is read through must not
-- leave before SDL has its own. Each round starts a server of its own
-- (without -noreset, as a bare Xvfb runs) and opens a window there with no
-- session bus to launch (whose dbus-launch would be a client of its own).
local T = dofile(os.getenv("KS_TESTLIB"))

local base = os.getenv("KS_TEST_DATA") .. "/lone_client"
os.execute("rm -rf '" .. base .. "' && mkdir -p '" .. base .. "/run' '" .. base .. "/config' && chmod 700 '" ..
           base .. "/run'")

local window = [[
Require("ferrolin") Require("robot")
tiko.CreateApp('<application><window id="w" title="Alone"><vgroup><button id="b">Alone</button></vgroup></window></application>')
local t0 = Clock()
repeat CheckEvents() until robot.Desktop("w") ~= 0 or Clock() - t0 > 20
print(robot.Desktop("w") ~= 0 and "shown" or "not shown")
tiko.FreeApp()
]]

for round = 1, 5 do
  local server = io.popen("Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>/dev/null & echo $!; wait", "r")
  local pid = server:read("l")
  local number = server:read("l")
  T.ok(number, "round " .. round .. ": the server started")
  local env = string.format("env -u DBUS_SESSION_BUS_ADDRESS -u SDL_IM_MODULE -u IBUS_ADDRESS -u XMODIFIERS " ..
                            "DISPLAY=:%s XDG_RUNTIME_DIR='%s/run' XDG_CONFIG_HOME='%s/config'", number, base, base)
  local code, out = T.runHost(window, "", env)
  os.execute("kill " .. pid)
  server:close()
  T.eq(code, 0, "round " .. round .. ": the host ends normally: " .. out)
  T.ok(out:find("shown", 1, true) and not out:find("not shown", 1, true),
       "round " .. round .. ": the window reached the display: " .. out)
end
print("ok")
