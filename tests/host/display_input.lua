-- Input a widget posts to its display reaches the script's handlers as mouse and key events of that display,
-- in posting order; key code 0 needs a host of version 6, character events one of version 7.
-- Argument: the host's major version the test runs with.
local T = dofile(os.getenv("KS_TESTLIB"))
local version = tonumber((...))
Require("viewprobe")
OpenDisplay(4, 100, 50)
viewprobe.Attach(4)

local seen = {}
local function note(e)
  local t = {}
  for _, k in ipairs({"display", "x", "y", "button", "pressed", "down", "key", "modifiers", "char", "text"}) do
    if e[k] ~= nil then t[#t + 1] = k .. "=" .. tostring(e[k]) end
  end
  seen[#seen + 1] = e.action .. "{" .. table.concat(t, ",") .. "}"
end
InstallEventHandler{MouseMove = note, MouseButton = note, MouseWheel = note, Key = note, Character = note}

local SHIFT = 0x80000000 | 0x00010000
-- {type, x, y, pressed, code, modifiers}, the host's answer, and what the script sees (nil: nothing).
local cases = {
  {{0, 10, 20}, 0, "MouseMove{display=4,x=10,y=20}"},
  {{1, 11, 21, 1}, 0, "MouseButton{display=4,x=11,y=21,button=1,pressed=true}"},
  {{1, 11, 21, 0}, 0, "MouseButton{display=4,x=11,y=21,button=1,pressed=false}"},
  {{2, 1, 2, 1}, 0, "MouseButton{display=4,x=1,y=2,button=2,pressed=true}"},
  {{3, 1, 2, 0}, 0, "MouseButton{display=4,x=1,y=2,button=3,pressed=false}"},
  {{4, 5, 6, 1}, 0, "MouseWheel{display=4,x=5,y=6,down=true}"},
  {{4, 5, 6, 0}, 0, "MouseWheel{display=4,x=5,y=6,down=false}"},
  {{5, 0, 0, 1, 97, 0x80000000}, 0, "Key{display=4,pressed=true,key=97,modifiers=2147483648}"},
  {{5, 0, 0, 0, 276, 0x80000000}, 0, "Key{display=4,pressed=false,key=276,modifiers=2147483648}"},
  {{5, 0, 0, 1, 0, SHIFT}, version >= 6 and 0 or 1055,
   version >= 6 and "Key{display=4,pressed=true,key=0,modifiers=2147549184}" or nil},
  {{6, 0, 0, 1, 32}, version >= 7 and 0 or 1055, version >= 7 and "Character{display=4,char=32,text= }" or nil},
  {{6, 0, 0, 1, 0x20AC}, version >= 7 and 0 or 1055, version >= 7 and "Character{display=4,char=8364,text=€}" or nil},
  {{7, 0, 0}, 1055, nil},
}
local expected = {}
for _, case in ipairs(cases) do
  T.eq(viewprobe.Input(table.unpack(case[1])), case[2], "answer to input type " .. case[1][1])
  expected[#expected + 1] = case[3]
end
T.eq(#seen, 0, "input waits for the loop")
CheckEvents()
T.eq(table.concat(seen, " "), table.concat(expected, " "), "events seen by the script")

-- Without a handler the input is dropped (its record too: the memory report at exit stays empty).
InstallEventHandler{MouseMove = false}
viewprobe.Input(0, 1, 1)
seen = {}
CheckEvents()
T.eq(#seen, 0, "no handler, no call")
-- Input still queued at the end goes with the queue.
viewprobe.Input(1, 1, 1, 1)
