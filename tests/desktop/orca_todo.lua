-- The to-do example read by the screen reader orca (orca_session.sh): once
-- orca knows the application, each Tab moves the focus and orca speaks the
-- widget focused, by its name and role, up to the Add button.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local example = ...
Require("ferrolin")
Require("robot")
local log = assert(os.getenv("KS_ORCA_LOG"), "run inside orca_session.sh")

-- The lines of orca's log so far, and the utterances among them (what it would have spoken).
local function read()
  local lines, said = {}, {}
  local f = io.open(log)
  if not f then return lines, said end
  for line in f:lines() do
    lines[#lines + 1] = line
    local text = line:match("SPEECH OUTPUT: '(.*)'")
    if text then said[#said + 1] = text end
  end
  f:close()
  return lines, said
end

-- Serves the window (the bus's requests are answered by the pump) until
-- `found(lines, said)` answers, up to 30 seconds; fails saying `what` was not
-- heard, with what orca said.
local function waitFor(found, what)
  for _ = 1, 600 do
    CheckEvents()
    local answer = found(read())
    if answer then return answer end
    os.execute("sleep 0.05")
  end
  local _, said = read()
  error(string.format("orca did not %s within 30 seconds; it said: %s", what, table.concat(said, " | ")))
end

-- Each Tab and what orca must say then: the widget focused, by its name and role.
local steps = {
  {"Low combo box", "speak the priority choice by its entry and role"},
  {"read only text", "speak the task list, a text the user cannot edit"},
  {"Add push button", "speak the Add button by its label and role"},
}
local heard = {}
RunEventLoop = function()
  D.window("main")
  -- Orca first learns of the application from the bus (it logs the desktop's new child).
  waitFor(function(lines)
    for _, line in ipairs(lines) do
      if line:find("[application | orca_todo]", 1, true) then return true end
    end
  end, "see the application")
  local _, said = read()
  local at = #said
  for _, step in ipairs(steps) do
    os.execute("xdotool key Tab")
    at = waitFor(function(_, now)
      for i = at + 1, #now do
        if now[i]:find(step[1]) then
          heard[#heard + 1] = now[i]
          return i
        end
      end
    end, step[2])
  end
end
dofile(example)

T.eq(#heard, #steps, "orca spoke at every Tab: " .. table.concat(heard, " | "))
