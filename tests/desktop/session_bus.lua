-- Where the environment names no session bus, opening a window launches none
-- (dbus-launch would leave a bus daemon running for the display) unless an
-- input method could be reached through it, as when IBus runs (its address
-- files in the user's configuration). Each case opens a window in a host of
-- its own; the cases that must launch nothing come first, as a bus once
-- launched stays with the display.
local T = dofile(os.getenv("KS_TESTLIB"))

if not io.open("/usr/bin/dbus-launch") then
  print("SKIPPED: dbus-launch (dbus-x11) is not installed: no session bus can be launched")
  os.exit(77)
end

local display = os.getenv("DISPLAY")
local base = os.getenv("KS_TEST_DATA") .. "/session_bus"
os.execute("rm -rf '" .. base .. "' && mkdir -p '" .. base .. "/run' '" .. base .. "/plain' '" .. base ..
           "/ibus/ibus/bus' && chmod 700 '" .. base .. "/run'")
T.writeFile(base .. "/ibus/ibus/bus/machine-unix-0", "IBUS_ADDRESS=unix:abstract=/tmp/none\n")

-- The dbus-launch processes watching a display of this name: each stands for a bus launched for
-- it. One left behind by an earlier server of the same number is no launch of these cases.
local function watchers()
  local p = assert(io.popen([[for d in /proc/[0-9]*; do
    tr '\0' ' ' < "$d/cmdline" 2>/dev/null | grep -q '^dbus-launch --autolaunch' &&
      tr '\0' '\n' < "$d/environ" 2>/dev/null | grep -qx 'DISPLAY=]] .. display .. [[' && echo "$d"
  done 2>/dev/null]]))
  local found = {}
  for line in p:lines() do found[line] = true end
  p:close()
  return found
end
local before = watchers()
local function launched()
  local count = 0
  for process in pairs(watchers()) do
    if not before[process] then count = count + 1 end
  end
  return count
end

local window = [[
Require("ferrolin") Require("robot")
tiko.CreateApp('<application><window id="w" title="Bus"><vgroup><button id="b">Bus</button></vgroup></window></application>')
repeat CheckEvents() until robot.Desktop("w") ~= 0
tiko.FreeApp()
print("shown")
]]

local cases = {
  {what = "no input method", config = "plain", env = "", buses = 0},
  {what = "an X input method of its own", config = "plain", env = "XMODIFIERS=@im=none", buses = 0},
  {what = "IBus running", config = "ibus", env = "", buses = 1},
}
for _, case in ipairs(cases) do
  local env = string.format("env -u DBUS_SESSION_BUS_ADDRESS -u SDL_IM_MODULE -u IBUS_ADDRESS -u XMODIFIERS " ..
                            "XDG_RUNTIME_DIR='%s/run' XDG_CONFIG_HOME='%s/%s' %s", base, base, case.config, case.env)
  local code, out = T.runHost(window, "", env)
  T.eq(code, 0, case.what .. ": the host ends normally: " .. out)
  T.ok(out:find("shown", 1, true), case.what .. ": the window was shown: " .. out)
  T.eq(launched(), case.buses, case.what .. ": buses launched for the display")
end
print("ok")
