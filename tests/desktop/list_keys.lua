-- A multi-selection list on a real (virtual) desktop: after a click on a row,
-- Shift+Down marks the rows from it down to the new active row and Shift+Up
-- takes the last one back; typed letters find a row by its name.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")

tiko.CreateApp([[
<application>
  <window id="main" title="List keys" notify="CloseRequest">
    <vgroup>
      <listview id="list" multiselect="true">
        <column title="Fruit">
          <item>Apple</item><item>Banana</item><item>Cherry</item><item>Date</item><item>Elder</item>
        </column>
      </listview>
      <button id="done" notify="Pressed">Done</button>
    </vgroup>
  </window>
</application>]])
local id = D.window("main")

-- Row n's middle (as in lists.lua): the frame, the title line and its rule, then 16 px rows.
local x = D.at("main", "list")
local function rowY(n) return select(2, D.at("main", "list", 0.5, 0)) + 4 + 17 + (n - 1) * 16 + 8 end
local dx, dy = D.at("main", "done")

-- Each phase ends with a press of Done, so the script reads the list between phases.
local function phase(keys, log)
  local commands = {"xdotool windowactivate --sync " .. id}
  for _, k in ipairs(keys) do commands[#commands + 1] = k end
  commands[#commands + 1] = D.move(id, dx, dy)
  commands[#commands + 1] = "xdotool mousedown 1 mouseup 1"
  D.act(commands, data .. "/" .. log)
  InstallEventHandler{Ferrolin = function(msg) if msg.id == "done" then EndEventLoop() end end}
  RunEventLoop()
  return table.concat(tiko.DoMethod("list", "GetSelection"), " ", 0), tiko.Get("list", "Active")
end

local cases = {
  -- keys after a click on row 2 (Banana), the marked rows, the active row
  {{"shift+Down", "shift+Down"}, "1 2 3", 3},
  {{"shift+Down", "shift+Down", "shift+Up"}, "1 2", 2},
  {{"shift+Up"}, "0 1", 0},
}
for i, case in ipairs(cases) do
  local keys = {D.move(id, x, rowY(2)), "xdotool mousedown 1 mouseup 1"}
  for _, k in ipairs(case[1]) do keys[#keys + 1] = "xdotool key " .. k end
  local marked, active = phase(keys, "list_keys_" .. i .. ".log")
  T.eq(marked .. " / " .. tostring(active), case[2] .. " / " .. case[3],
       table.concat(case[1], ", ") .. ": the marked rows / the active row")
end

-- Typing a name: "d" finds Date, "ch" typed at once Cherry.
for _, case in ipairs({{"d", 3}, {"ch", 2}}) do
  local _, active = phase({D.move(id, x, rowY(1)), "xdotool mousedown 1 mouseup 1",
                           "xdotool type --delay 30 " .. case[1]}, "list_keys_" .. case[1] .. ".log")
  T.eq(active, case[2], "typed " .. case[1])
end
tiko.FreeApp()
